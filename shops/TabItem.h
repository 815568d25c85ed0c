#pragma once
// One tab of a shop window's tab strip (or a category button of a shop without tabs).

#include "engine/Component.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class CageManager;
class ShopWindow;

class TabItem : public engine::Component {
 public:
  engine::Ref<ShopWindow> shopWindow;
  shops::Category category = shops::Category::None;
  engine::Ref<ui::Sprite> tabSprite;
  engine::Ref<ui::Label> tabLabel;
  engine::Ref<engine::GameObject> newSprite;
  engine::Ref<ui::Label> itemNameLabel;
  bool newFlag = false;
  engine::Ref<CageManager> cageManager;

  TabItem();
  TabItem(const TabItem& other);
  ~TabItem() override;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void OnClick();
};
