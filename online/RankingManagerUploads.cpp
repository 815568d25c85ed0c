// The leaderboard uploads other scenes make, fire and forget.

#include <string>

#include "engine/SceneManager.h"
#include "map/WorldManager.h"
#include "online/RankingManager.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

void RankingManager::SetScoreNewVersion() {
  const bool normal = WorldManager::worldMode == WorldManager::Mode::Normal;
  if (!normal && WorldManager::worldMode != WorldManager::Mode::Difficult) return;
  using Quillmarsh::Json::Post;
  const int32_t mode = static_cast<int32_t>(WorldManager::worldMode);
  // The world's total counts as sent only once the server has answered, so a total that did not
  // arrive is sent again by the next start of the screen. Sent once the device id is known.
  Quillmarsh::Json::DeviceIdPosts::Start(Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::UpdateUserScore2(),
      [normal](Quillmarsh::Json::JsonOperation&) { (normal ? NormalStarSave : DifficultStarSave) = true; },
      {Post::DeviceID, Global::deviceId, Post::CategoryId, normal ? "2" : "1", Post::UserScore,
       std::to_string(WorldManager::getStageStarsNum(mode)), Post::UserScore2,
       std::to_string(WorldManager::GetStageStarsCount())}));
}

void RankingManager::InitSetScoreNewVersion() {
  if ((WorldManager::worldMode == WorldManager::Mode::Normal && !NormalStarSave) ||
      (WorldManager::worldMode == WorldManager::Mode::Difficult && !DifficultStarSave)) {
    SetScoreNewVersion();
  }
}

void RankingManager::InitSetScoreCageLevel() {
  if (engine::SceneManager::GetActiveScene().name == "Cage") SetScoreCageLevel();
}
