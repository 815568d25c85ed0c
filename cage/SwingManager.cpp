/*
 * Adds a roof picture to a furniture piece, renaming it on each item change, and answers the End
 * message by setting the scale back to one.
 */
#include "cage/SwingManager.h"

#include "engine/GameObject.h"

void SwingManager::Start() {
  Init();
  ChangeSprite(itemNo);
}

const engine::MessageTable& SwingManager::Messages() const {
  static const engine::MessageTable table({{"End", &SwingManager::End}, {"Reset", &SwingManager::Reset}},
                                          FurnitureManager::Messages());
  return table;
}

void SwingManager::ChangeSprite(int32_t number) {
  FurnitureManager::ChangeSprite(number);
  // Reads itemNo only after the base call.
  if (roof) roof->SetSpriteName("swing_" + std::to_string(itemNo) + "_2");
}

void SwingManager::End() { transform().SetLocalScale(engine::Vector3::one()); }
