#pragma once
// One segment of a roulette board, cloned from the board's template: its wedge, and the holder of
// its icon and amount, which stays upright while the board turns.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class RouletteTarget : public engine::Component {
 public:
  engine::Ref<engine::GameObject> itemObject;
  engine::Ref<ui::Sprite> itemSprite;
  engine::Ref<ui::Label> itemNum;
  engine::Ref<ui::Sprite> frameSprite;

  void Update() override;
};
