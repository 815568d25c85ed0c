#include "puzzle/stages/StageModeManager.h"

#include "engine/World.h"
#include "puzzle/stages/StageData.h"

namespace {
[[maybe_unused]] const bool kStaticsRegistered = (engine::World::AddStaticReset(&StageModeManager::ResetStatics), true);
}  // namespace

void StageModeManager::SetRestTouch(int32_t value) {
  restTouchValue = value;
  if (ui::Label* label = restTouchLabel.get()) label->SetText(restTouchTotal <= 0 ? "0" : std::to_string(value));
}

bool StageModeManager::CheckEvent() { return StageData::EndlessEventFlag() || BattleFlag || GuildFlag; }

void StageModeManager::ResetStatics() {
  firstClearFlag = false;
  TryFlag = false;
  CreateFlag = false;
  Psid.reset();
  ProducerName.reset();
  stageTreasureItem.reset();
  CurrentStageFreePlay = false;
  AccumulationEventFlag = false;
  WeeklyEvent = false;
  BattleFlag = false;
  GuildFlag = false;
  EnemyScore = 10000;
  EnemyId = 0;
  EnemyName.clear();
  EnemyCatNo = 1;
  EnemyBedNo = 1;
}
