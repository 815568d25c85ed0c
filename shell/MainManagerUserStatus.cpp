// The status upload: the status post, the hamster and item post that goes out with it, and the
// cage-layout post after a layout change. None waits for another and none is retried.

#include <utility>

#include "cage/CatManager.h"
#include "cage/TrainingLevelManager.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "map/WorldManager.h"
#include "online/EventRankingManager.h"
#include "playerdata/SaveData.h"
#include "playerdata/Service.h"
#include "services/analytics/FirebaseManager.h"
#include "services/referrer/InstallReferrer.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/device/Utility.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

using Quillmarsh::Json::Post;
using Category = ORMAccess::CategoryType;

constexpr int32_t kEvent1 = 2;

ENGINE_STATIC_RESET([] { MainManager::FirstUserFlag = false; });

int32_t Id(Category category) { return static_cast<int32_t>(category); }

}  // namespace

// The stored number is the reverse of the answer: 1 means the download is done, while 0 or a
// missing key means it is still pending.
bool MainManager::LoadUserStatusFirst() { return engine::Prefs::GetInt(loadUserStatusPebble12Key, 0) == 0; }

void MainManager::LoadUserStatusFirst(bool value) {
  // Passing true stores 0 and so blocks SaveUserStatus until the download is marked done again.
  // The settings are written out at once so the state does not depend on a later save.
  engine::Prefs::SetInt(loadUserStatusPebble12Key, value ? 0 : 1);
  engine::Prefs::Save();
}

void MainManager::SaveUserStatus() {
  engine::Ref<MainManager> self(this);
  SaveUserStatus(
      [self](JsonOperation& jo) {
        if (self) self->SaveUserStatusFinish(jo);
      },
      [self](JsonOperation& jo) {
        if (self) self->SaveUserStatusFailure(jo);
      });
}

// Returns whether a status post was created, not whether it succeeded. While the first download is
// pending nothing goes out, because the local record could otherwise replace a server copy that
// has not been merged yet.
bool MainManager::SaveUserStatus(JsonCallback success, JsonCallback failure) {
  if (LoadUserStatusFirst()) return false;
  SaveData* saveData = SaveData::instance.get();
  if (saveData == nullptr) {
    Debug::LogWarning("MainManager: no save record, the status is not uploaded");
    return false;
  }
  const SaveData::Data& record = saveData->data;
  // Both ids stay -1 when the layout has not changed or there is no database. The flag is read
  // here but not cleared; UpdateUserOuchiInfo still needs it for the layout post.
  int32_t catId = -1;
  int32_t bedId = -1;
  if (updateUserOuchiInfo) {
    if (ORMAccess* db = saveData->SaveDatabase()) {
      catId = db->GetDataItemRandomOneId(Id(Category::Cat), ORMAccess::UseFlagType::Cage1);
      bedId = db->GetDataItemOneId(Id(Category::Bed), ORMAccess::UseFlagType::Cage1);
    }
  }
  const bool sent = Service::UpdateUserStatus(
                        std::move(success), std::move(failure), nullptr, Post::AppVer, Global::deviceId,
                        Global::country, record.userName, static_cast<int32_t>(record.stageStars.size()),
                        record.playTime, WorldManager::getStageStarsNum(kEvent1),
                        WorldManager::DebugUser ? 0 : WorldManager::getStageStarsNumAll(), record.level,
                        record.tapJoyPoints, EventRankingManager::EventId, record.diamondPoint, record.coinNum,
                        saveData->JoinNormalStageStars(), saveData->JoinEventStageStars(),
                        saveData->JoinDifficultStageStars(), saveData->JoinUserItems(), record.pushNotificationFlag,
                        Utility::CountryCodeSim(), catId, bedId, saveData->oldUser ? 1 : 2,
                        TrainingLevelManager::ChangeLevelNum(), CatManager::StrokeNum, CatManager::EatNum) != nullptr;
  // The second post names the account by Global::deviceId, so without an id it is put off until
  // SaveUserStatusFinish has stored one. It is marked as waiting only if the status post was
  // created, since its reply is what supplies the id.
  if (Global::deviceId.empty()) {
    catStatusAwaitsDeviceId = sent;
  } else {
    UpdateCatStatus();
  }
  return sent;
}

void MainManager::SaveUserStatusFinish(JsonOperation& jo) {
  if (appEnd) return;
  std::shared_ptr<UserStatus> reply = jo.GetJson<UserStatus>();
  if (!reply) return;
  SaveData::Data* record = SaveData::LiveData();
  if (record == nullptr) return;
  // Only a reply that names the account speaks for it: one without a device id (an error object,
  // a maintenance notice) would otherwise store an empty identity and a blank badge count, and the
  // next start would make a new account and orphan this one.
  if (reply->deviceId.empty()) {
    Debug::LogWarning("MainManager: the status reply carries no device id; the stored identity and record stay");
    return;
  }
  record->badgeNum = reply->user_state09;
  // A first-time reply marks the user as new. The ad value is copied only from 1 upwards, so a
  // reply of 0 leaves the stored adUser alone.
  if (reply->isFirst == 1) {
    record->newUser = 1;
    if (reply->isSpAd >= 1) record->adUser = reply->isSpAd;
    FirstUserFlag = true;
    QM::InstallReferrer::Initialize(reply->deviceId);
  }
  // Stores the identity when none is held or it differs. This has to come before the waiting post
  // below, because SaveUserData is what fills Global::deviceId.
  if (!record->deviceId || record->deviceId->empty() || *record->deviceId != reply->deviceId) SaveUserData(*reply);
  if (catStatusAwaitsDeviceId && !Global::deviceId.empty()) {
    catStatusAwaitsDeviceId = false;
    UpdateCatStatus();
  }
  if (reply->delete_flg == 1) {
    // LoadDataForcing requests the download with Global::deviceId, so the reply's identity is
    // stored first, even if the step above has just done so.
    SaveUserData(*reply);
    LoadDataForcing();
  }
  FirebaseManager::Initialize(reply->deviceId);
}

void MainManager::SaveUserStatusFailure(JsonOperation&) {}

void MainManager::SaveCatStatusFinish(JsonOperation&) {}

void MainManager::SaveCatStatusFailure(JsonOperation&) {}

// Updates the saved identity and the global one together. DeviceIdKnown comes last, when the id is
// in both places and the record has been saved.
void MainManager::SaveUserData(const UserStatus& userStatus) {
  SaveData* saveData = SaveData::instance.get();
  if (saveData == nullptr) return;
  saveData->data.user_id = userStatus.user_id;
  saveData->data.resisteredId = userStatus.resistered_id;
  saveData->data.deviceId = userStatus.deviceId;
  saveData->data.userName = userStatus.user_name;
  Global::deviceId = userStatus.deviceId;
  saveData->Save();
  Quillmarsh::Json::DeviceIdPosts::DeviceIdKnown();
}

void MainManager::UpdateCatStatus() {
  if (!catFlag) return;
  SaveData* saveData = SaveData::instance.get();
  ORMAccess* db = saveData != nullptr ? saveData->SaveDatabase() : nullptr;
  // A flat list in which a field name is followed by its value. It starts with two entries, the
  // id's name and the id.
  Pairs pairs{Post::DeviceID, Global::deviceId};
  if (db != nullptr && !db->GetDataItemList(Id(Category::Cat)).empty()) {
    pairs.emplace_back(Post::CatState);
    pairs.emplace_back(CatStateText());
  }
  UpdateFurnitureStatus(pairs);
  UpdateItemStatusSale(pairs);
  UpdateItemStatusJoin(pairs);
  UpdateCollectionStatus(pairs);
  if (saveData != nullptr) {
    std::vector<std::string> dress;
    saveData->SaveServerDressList(dress);
    pairs.insert(pairs.end(), dress.begin(), dress.end());
  }
  // Two entries mean that no section added anything, and no post is made. The stars are appended
  // after this test because they would push the size to 4 even when there is nothing else to send.
  if (pairs.size() > 2 && saveData != nullptr) {
    pairs.emplace_back(Post::UserAchieve);
    pairs.emplace_back(saveData->JoinNormalStageStars());
    engine::Ref<MainManager> self(this);
    auto operation = Quillmarsh::Json::JsonManager::Create(
        Quillmarsh::Json::URL::UpdateJoinStatus(),
        [self](JsonOperation& jo) {
          if (self) self->SaveCatStatusFinish(jo);
        },
        [self](JsonOperation& jo) {
          if (self) self->SaveCatStatusFailure(jo);
        },
        nullptr, pairs);
    if (operation) operation->Start();
  }
  // Comes after the joined post and runs even if that one was skipped. With catFlag off the early
  // return above leaves the layout flag set.
  UpdateUserOuchiInfo();
}

void MainManager::UpdateUserOuchiInfo() {
  if (!updateUserOuchiInfo) return;
  // Cleared before the post is created, so one layout change gives one post whatever becomes of
  // it.
  updateUserOuchiInfo = false;
  auto operation = Quillmarsh::Json::JsonManager::Create(Quillmarsh::Json::URL::UpdateUserOuchiInfo(),
                                                         ServerItemStrings::UpdateUserOuchiInfo());
  if (operation) operation->Start();
}
