#pragma once
// One row of a shop window: the catalogue row's icon, description and price button, and for an
// owned piece of furniture the use button that places it in the cage or takes it out.

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shops/BuyDiamondButton.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class CageManager;
class ShopWindow;

class ShopItem : public engine::Component {
 public:
  using Category = shops::Category;
  using ItemType = shops::ItemType;

  engine::Ref<CageManager> cageManager;
  engine::Ref<ShopWindow> shopWindow;
  engine::Ref<BuyDiamondButton> buyDiamondButton;
  ItemType itemType = ItemType::Max;
  Category category = Category::None;
  engine::Ref<engine::GameObject> useButton;
  engine::Ref<ui::Sprite> itemSprite;
  engine::Ref<engine::GameObject> lockSprite;
  engine::Ref<ui::Label> priceLabel;
  engine::Ref<ui::Label> descriptionLabel;
  engine::Ref<ui::Label> addNumLabel;
  engine::Ref<ui::Label> useLabel;
  engine::Ref<ui::Label> useButtonLabel;
  engine::Ref<ui::Sprite> useButtonSprite;
  engine::Ref<ui::Label> gradeLabel;
  bool useFlag = false;
  bool haveFlag = false;
  bool lockFlag = false;
  int32_t unlockLevel = 0;
  engine::Vector2 defaultSize;
  int32_t catIconSize = 80;

  ShopItem();
  ShopItem(const ShopItem& other);
  ~ShopItem() override;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void Init();
  // The use button: places the owned piece in the cage or takes it out.
  void Click();
  // The categories whose piece cannot be taken out of the cage, only replaced.
  bool NotRemoveItem() const;

 private:
  const BuyDiamondButton::Item* Row() const;
  void UpdateGradeLabel(const BuyDiamondButton::Item& row);
  void UpdateUseButton();
};
