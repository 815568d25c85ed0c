// The map's view of the event windows: the stage number an event play is known by at the server.

#include "map/WorldManager.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/GuildEventRankingManager.h"
#include "online/WeeklyEventRankingManager.h"

int32_t WorldManager::GetStageNumberAsServer() {
  if (!StageData::EndlessEventFlag()) return GetStageNumber();
  if (StageModeManager::BattleFlag) return BattleEventRankingManager::EventId + 1000;
  if (StageModeManager::GuildFlag) return GuildEventRankingManager::EventId + 3000;
  if (StageModeManager::WeeklyEvent) return WeeklyEventRankingManager::EventId + 1000;
  return EventRankingManager::EventId;
}
