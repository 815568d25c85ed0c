#include "online/GuildEventRankingManager.h"

#include "engine/World.h"
#include "online/RankingManager.h"

namespace {
[[maybe_unused]] const bool kStaticsRegistered =
    (engine::World::AddStaticReset(&GuildEventRankingManager::ResetStatics), true);
}  // namespace

void GuildEventRankingManager::SaveUserEventData(int32_t, int32_t) {
  SaveSuccess = false;
  SetRankListNull();
}

void GuildEventRankingManager::SetRankListNull() {
  eventRankList.reset();
  eventRankListLastWeek.reset();
  RankingManager::badgeRankList.reset();
}

void GuildEventRankingManager::ResetStatics() {
  EventId = -1;
  EventIdTemp = -1;
  CurrentScore = 0;
  eventRankList.reset();
  eventRankListLastWeek.reset();
  SaveSuccess = true;
}
