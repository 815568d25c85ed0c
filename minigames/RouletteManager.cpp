#include "minigames/RouletteManager.h"

#include "engine/Prefs.h"

int32_t RouletteManager::RouletteBonusCount() { return engine::Prefs::GetInt(RouletteBonusCountKey, 0); }

void RouletteManager::SetRouletteBonusCount(int32_t value) { engine::Prefs::SetInt(RouletteBonusCountKey, value); }

void RouletteManager::ResetStatics() {
  roulette_list.clear();
  DispPercentageEqualFlag = true;
  RouletteTimer = 0;
  board3DFlag = true;
}
