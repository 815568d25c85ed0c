// The leaderboard uploads other scenes make.

#include <string>

#include "map/WorldManager.h"
#include "online/RankingManager.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"
#include "toolkit/json/JsonManager.h"

void RankingManager::SetScoreNewVersion() {
  const bool normal = WorldManager::worldMode == WorldManager::Mode::Normal;
  if (!normal && WorldManager::worldMode != WorldManager::Mode::Difficult) return;
  using Quillmarsh::Json::Post;
  const int32_t mode = static_cast<int32_t>(WorldManager::worldMode);
  auto operation = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::UpdateUserScore2(),
      {Post::DeviceID, Global::deviceId, Post::CategoryId, normal ? "2" : "1", Post::UserScore,
       std::to_string(WorldManager::getStageStarsNum(mode)), Post::UserScore2,
       std::to_string(WorldManager::GetStageStarsCount())});
  if (operation) operation->Start();
  if (normal) NormalStarSave = true;
  else DifficultStarSave = true;
}
