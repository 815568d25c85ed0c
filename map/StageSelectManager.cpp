#include "map/StageSelectManager.h"

#include <algorithm>

#include "engine/World.h"

namespace {
const bool kResetRegistered = (engine::World::AddStaticReset(&StageSelectManager::ResetStatics), true);
}

void StageSelectManager::Awake() {
  (void)kResetRegistered;
  ReadyActive = false;
}

void StageSelectManager::Update() {
  ReadyActive = std::any_of(readyWindowList.begin(), readyWindowList.end(),
                            [](const engine::Ref<engine::GameObject>& window) { return window && window->activeInHierarchy(); });
}
