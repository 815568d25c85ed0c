#pragma once
// One shop window of a scene. Two kinds share the class: a shop of a fixed, scene-set list of
// item types (the puzzle items, optionally with the real-money item pack offer), and a shop whose
// rows are the kinds of one owned-object category (furniture or hamsters), chosen on a tab strip
// the window builds or through category buttons of the scene. Ownership, placement and the
// order locks are read from the save database on every rebuild; nothing of the rows is stored.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "shops/ShopEnums.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Sprite.h"

class FeelingCheckWindow;
class PossessionItem;
class ShopItem;
class TabItem;

class ShopWindow : public engine::Component {
 public:
  using Category = shops::Category;
  using ItemType = shops::ItemType;

  engine::Ref<MessageWindow> messageWindow;
  Category baseCategory = Category::None;
  std::vector<ItemType> itemTypeList;
  std::vector<Category> tabCategoryList;
  engine::Ref<ShopItem> shopItemBase;
  engine::Ref<ShopItem> itemPack;
  engine::Ref<PossessionItem> possessionItemBase;
  engine::Ref<TabItem> tabItemBase;
  engine::Ref<engine::GameObject> tabItemObject;
  engine::Ref<ui::Panel> draggablePanel;
  engine::Ref<ui::Panel> tabDraggablePanel;
  engine::Ref<ui::ScrollView> tabScrollView;
  engine::Ref<MessageWindow> buySuccessWindow;
  std::vector<engine::Ref<ShopItem>> shopItemList;
  std::vector<engine::Ref<TabItem>> tabItemList;
  engine::Ref<ui::Label> haveItemLabel;
  engine::Ref<ui::Sprite> haveItemSprite;
  bool nonTab = false;
  bool create = false;
  static constexpr float itemDistanceY = 92;
  static constexpr float possessionDistanceX = 90;
  static constexpr float tabDistanceX = 104;
  engine::Vector3 pos;
  bool initFurnitureDressUp = false;
  bool initTabScrollView = false;
  engine::Vector2 tabPanelClipOffsetDefault;
  engine::Vector3 tabPanelPosDefault;
  Category tabOpenCategory = Category::None;
  engine::Ref<FeelingCheckWindow> feelingCheckWindow;

  ShopWindow();
  ShopWindow(const ShopWindow& other);
  ~ShopWindow() override;

  void Start() override;
  void OnEnable() override;
  const engine::MessageTable& Messages() const override;

  // Builds or refreshes the rows (and the tabs the first time) for baseCategory.
  void CreateShopitemList();
  void SetShopItemPosition();
  // Sets one row's category and its owned, placed and locked flags; lockFlag is the order lock
  // carried from row to row.
  void CheckHaveItem(ShopItem& shopItemCopy, bool& lockFlag);
  // With shopOpen: scrolls the tab strip to the category's tab, shows it and opens the shop;
  // without: remembers the category and opens the feeling notice. Nothing without such a tab.
  void SetTabOpen(Category category, bool shopOpen);
  void SetTabOpen();
  void OpenBuySuccessWindow();
  void CheckBuyCat();

 private:
  void InitOnce();
  void LayOutItemPack();
  TabItem* FindTab(Category category) const;
};
