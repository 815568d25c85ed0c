// The app-wide manager's calls of the player-status upload and download: the start-up step, the
// upload when the app goes to the background and the upload at quit.
#include "shell/MainManager.h"

void MainManager::InitUserStatus() {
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
