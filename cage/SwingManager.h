#pragma once
// The swing: a furniture piece with a roof picture; the cage fades its pictures while a hamster
// swings.

#include <cstdint>

#include "cage/FurnitureManager.h"

class SwingManager : public FurnitureManager {
 public:
  engine::Ref<ui::Sprite> roof;
  engine::Ref<ui::Sprite> useHideSprite;
  float sePlayTime = 0;

  void Start() override;
  const engine::MessageTable& Messages() const override;

  // Shows an item and names the roof "swing_" + item + "_2".
  void ChangeSprite(int32_t itemNo);
  void End();
  void Reset() {}
};
