#include "puzzle/stages/Event1StageData.h"

#include "engine/World.h"

namespace {
[[maybe_unused]] const bool kStaticsRegistered = (engine::World::AddStaticReset(&Event1StageData::ResetStatics), true);
}  // namespace

void Event1StageData::ResetStatics() {
  EventDataNo = 0;
  stageNumber = -1;
  worldNumber = -1;
}
