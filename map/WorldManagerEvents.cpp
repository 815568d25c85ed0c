// The map's view of the event windows: the stage number an event play is known by at the server.

#include <iterator>

#include "map/WorldManager.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/GuildEventRankingManager.h"
#include "online/WeeklyEventRankingManager.h"

namespace {

// What the server adds to a world's stage number, by mode: the worlds share one numbering there.
constexpr int32_t kServerStageOffset[] = {0, 2000, 10000, 8000, 3000, 4000, 5000, 6000, 7000};

}  // namespace

int32_t WorldManager::GetStageNumberAsServer() {
  if (!StageData::EndlessEventFlag()) {
    const auto mode = static_cast<size_t>(worldMode);
    const int32_t* number = StageNumberOf(worldMode);
    if (number == nullptr || mode >= std::size(kServerStageOffset)) return -1;
    return *number + kServerStageOffset[mode];
  }
  if (StageModeManager::BattleFlag) return BattleEventRankingManager::EventId + 1000;
  if (StageModeManager::GuildFlag) return GuildEventRankingManager::EventId + 3000;
  if (StageModeManager::WeeklyEvent) return WeeklyEventRankingManager::EventId + 1000;
  return EventRankingManager::EventId;
}
