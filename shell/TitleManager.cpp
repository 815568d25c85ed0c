#include "shell/TitleManager.h"

#include "engine/World.h"

bool TitleManager::IsBramblesnug = false;
int32_t TitleManager::BramblesnugPercent = 0;

namespace {
const bool kResetRegistered = (engine::World::AddStaticReset([] { TitleManager::Reset(); }), true);
}

void TitleManager::Reset() {
  (void)kResetRegistered;
  IsBramblesnug = false;
  BramblesnugPercent = 0;
}
