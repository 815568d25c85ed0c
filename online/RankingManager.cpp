#include "online/RankingManager.h"

#include "engine/World.h"

namespace {
[[maybe_unused]] const bool kStaticsRegistered = (engine::World::AddStaticReset(&RankingManager::ResetStatics), true);
}  // namespace

std::shared_ptr<RankingManager::RankList> RankingManager::badgeRankList;
bool RankingManager::stageSelectToRankingFlag = false;

void RankingManager::ResetStatics() {
  badgeRankList.reset();
  stageSelectToRankingFlag = false;
  cageLevelScoreSent = false;
  NormalStarSave = false;
  DifficultStarSave = false;
}
