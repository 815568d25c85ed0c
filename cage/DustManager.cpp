/*
 * Removes a dropping on touch. Both touch events lead to PickUp, which destroys the object, adds
 * one level point at its place, lowers the saved dust count and plays a sound. The level manager,
 * save data and main manager are each optional, and a missing one skips just its own step.
 */
#include "cage/DustManager.h"

#include "cage/CageManager.h"
#include "cage/TrainingLevelManager.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"

const engine::MessageTable& DustManager::Messages() const {
  static const engine::MessageTable table(
      {{"TouchEventDown", &DustManager::TouchEventDown}, {"TouchEventMove", &DustManager::TouchEventMove}},
      engine::Component::Messages());
  return table;
}

void DustManager::TouchEventDown() { PickUp(); }

void DustManager::TouchEventMove() { PickUp(); }

void DustManager::PickUp() {
  CageManager* cage = cageManager.get();
  // An open window, or a catch reported by the cage, blocks the pick-up, so a finger dragging
  // something else does not clear droppings on its way.
  if (cage != nullptr && (cage->CheckWindowOpen() || cage->CheckCatsCatch() || cage->CheckItemCatch())) return;
  engine::GameObject::Destroy(gameObject());
  if (TrainingLevelManager* level = trainingLevelManager.get()) {
    level->AddLevelPoint(1, false, transform().localPosition(), transform().localScale());
  }
  if (SaveData::Data* data = SaveData::LiveData()) --data->dustNum;
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::Dust);
}

DustManager::DustManager() = default;
DustManager::DustManager(const DustManager& other) = default;
