#pragma once
// One booster slot of the ready window: the count held, or the price when none is held, and the
// marks for locked and chosen. The slot refreshes its labels each frame until play is pressed.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shops/BuyDiamondButton.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class StageItem : public engine::Component {
 public:
  BuyDiamondButton::ItemType itemType = BuyDiamondButton::ItemType::Max;
  engine::Ref<BuyDiamondButton> buyButton;
  engine::Ref<ui::Label> numLabel;
  engine::Ref<ui::Sprite> itemSprite;
  engine::Ref<ui::Sprite> lockSprite;
  engine::Ref<ui::Sprite> plusSprite;
  engine::Ref<ui::Sprite> checkSprite;  // shown while the booster is chosen
  engine::Ref<engine::GameObject> price;
  engine::Ref<ui::Label> priceLabel;
  bool update = true;

  bool Chosen() const { return checkSprite && checkSprite->gameObject()->activeSelf(); }
  void SetChosen(bool chosen) {
    if (checkSprite) checkSprite->gameObject()->SetActive(chosen);
  }
  bool Locked() const { return lockSprite && lockSprite->gameObject()->activeSelf(); }

  void Update() override;
};
