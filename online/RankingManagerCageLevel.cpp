/*
 * Posts the current cage level as this device's score in category 3, and marks it as sent once the
 * request has been handed over, without waiting for the server's answer.
 */
#include "cage/TrainingLevelManager.h"
#include "online/RankingManager.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

void RankingManager::SetScoreCageLevel() {
  using Quillmarsh::Json::Post;
  Quillmarsh::Json::DeviceIdPosts::Start(
      Quillmarsh::Json::JsonManager::Create(Quillmarsh::Json::URL::UpdateUserScore2(),
                                            {Post::DeviceID, Global::deviceId, Post::CategoryId, "3", Post::UserScore,
                                             std::to_string(TrainingLevelManager::ChangeLevelNum())}));
  cageLevelScoreSent = true;
}
