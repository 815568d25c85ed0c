// The app-wide manager's calls of the player-status upload and download: the start-up step, the
// upload when the app goes to the background and the upload at quit.
#include "shell/MainManager.h"

#include "engine/Prefs.h"
#include "playerdata/RepairMark.h"
#include "playerdata/SaveData.h"
#include "toolkit/Debug.h"

namespace {

// The save database holds the identity the server issued, which it does only after the first
// download was applied.
bool SavedIdentity() {
  const SaveData::Data* record = SaveData::LiveData();
  return record != nullptr && record->deviceId && !record->deviceId->empty();
}

}  // namespace

void MainManager::InitUserStatus() {
  // Stored settings that were lost (both generations damaged) forget that the first download was
  // done; the save database's record is newer than the server's copy then, and a download would
  // merge the older copy over it.
  if (!engine::Prefs::HasKey(loadUserStatusPebble12Key) && SavedIdentity()) {
    Debug::LogWarning(
        "MainManager: the stored settings lost the download state; the save database holds an "
        "account, so its record stands and is uploaded");
    LoadUserStatusFirst(false);
  }
  // A repair may have lost progress rows; uploading now would write the reduced record onto the
  // account and overwrite the server's good copy. The server's copy is merged first, in this run
  // or, when its download fails, in the next.
  if (playerdata::RepairMark::Pending()) {
    if (SavedIdentity()) {
      Debug::LogWarning(
          "MainManager: the save database was repaired; the server's copy is merged before the "
          "status is uploaded");
      mergeAfterRepair = true;
      LoadUserStatusFirst(true);
    } else {
      playerdata::RepairMark::Clear();  // no account holds a copy to merge
    }
  }
  if (LoadUserStatusFirst()) {
    LoadUserStatus();
    return;
  }
  LoadOldHamsterStatus();
  SaveUserStatus();
}

void MainManager::UploadStatusOnPause() {
  engine::Ref<MainManager> self(this);
  SaveUserStatus(
      [self](JsonOperation& jo) {
        if (self) self->SaveUserStatusFinish(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->SaveUserStatusFailure(jo);
      });
}

void MainManager::UploadStatusOnQuit() { SaveUserStatus(); }
