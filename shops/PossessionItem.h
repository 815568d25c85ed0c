#pragma once
// The held-count badge of an item-shop row: "x" and how many the player holds.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class PossessionItem : public engine::Component {
 public:
  shops::ItemType itemType = shops::ItemType::Max;
  engine::Ref<ui::Sprite> itemSprite;
  engine::Ref<ui::Label> possessionLabel;

  void Start() override;
  void Update() override;
};
