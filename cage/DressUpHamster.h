#pragma once
// One entry of the dress-up window's hamster picker: a dressable kind the player owns. Tapping it
// makes that kind the one being dressed.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class DressUpWindow;

class DressUpHamster : public engine::Component {
 public:
  engine::Ref<DressUpWindow> dressUpWindow;
  int32_t catNo = 0;
  engine::Ref<ui::Sprite> hamSprite;
  engine::Ref<ui::Sprite> selectSprite;

  // Binds the entry to a kind and shows its picture.
  void Init(int32_t kind);
  void Update() override;
  void Click();
  const engine::MessageTable& Messages() const override;
};
