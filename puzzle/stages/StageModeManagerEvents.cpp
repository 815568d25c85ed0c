// The stage controller's view of the event windows' scores.

#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/GuildEventRankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "puzzle/stages/StageModeManager.h"

namespace {

// Picks the event manager whose score counts, testing weekly, then battle, then guild, with
// EventRankingManager as the fallback. It returns a reference, so the getter and the setter share
// one choice and cannot disagree.
int32_t& ActiveCurrentScore() {
  if (StageModeManager::WeeklyEvent) return WeeklyEventRankingManager::CurrentScore;
  if (StageModeManager::BattleFlag) return BattleEventRankingManager::CurrentScore;
  if (StageModeManager::GuildFlag) return GuildEventRankingManager::CurrentScore;
  return EventRankingManager::CurrentScore;
}

}  // namespace

int32_t StageModeManager::EventCurrentScore() { return ActiveCurrentScore(); }

void StageModeManager::SetEventCurrentScore(int32_t value) { ActiveCurrentScore() = value; }
