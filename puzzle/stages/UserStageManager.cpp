/*
 * Destroys the objects of the listed stages, then empties the list itself.
 */
#include "puzzle/stages/UserStageManager.h"

#include "engine/GameObject.h"

void UserStageManager::LoadUserStage() {
  for (const auto& entry : stageList) {
    if (UserStage* stage = entry.get()) engine::GameObject::Destroy(stage->gameObject());
  }
  stageList.clear();
}
