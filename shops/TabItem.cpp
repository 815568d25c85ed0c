/*
 * Drives one category tab of a shop: it draws itself from its category and, when tapped, switches
 * the shop's baseCategory and has the rows rebuilt. The category must be assigned before Start
 * runs, as ShopWindow does right after copying the template. The tab keeps no selected state; the
 * shop's baseCategory decides which one is current.
 */
#include "shops/TabItem.h"

#include "cage/CageManager.h"
#include "shell/MainManager.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/ShopWindow.h"

namespace {

// The owned-object categories a tab can show, by their enumeration names.
const char* CategoryName(shops::Category category) {
  using C = shops::Category;
  switch (category) {
    case C::Cat: return "Cat";
    case C::Bed: return "Bed";
    case C::Bowl: return "Bowl";
    case C::Pool: return "Pool";
    case C::Ground: return "Ground";
    case C::Toy: return "Toy";
    case C::Food: return "Food";
    case C::BackGround: return "BackGround";
    case C::Fence: return "Fence";
    case C::Hurdle: return "Hurdle";
    case C::Decoration: return "Decoration";
    case C::Wheel: return "Wheel";
    case C::Slide: return "Slide";
    case C::Swing: return "Swing";
    // Start keeps the object's existing name in this case.
    default: return nullptr;
  }
}

}  // namespace

TabItem::TabItem() = default;
TabItem::TabItem(const TabItem&) = default;
TabItem::~TabItem() = default;

void TabItem::Start() {
  if (const char* name = CategoryName(category)) gameObject()->SetName(name);
  newFlag = BuyDiamondWindow::GetTabIsNew(category);
  if (newSprite) newSprite->SetActive(newFlag);
}

void TabItem::Update() {
  const ShopWindow* shop = shopWindow.get();
  // A tabless shop, or no shop at all, uses the plain name label instead of the tab's sprite and
  // label.
  if (shop != nullptr && !shop->nonTab) {
    if (tabSprite) BuyDiamondWindow::SetTabSprite(*tabSprite, category);
    if (tabLabel) BuyDiamondWindow::SetTabLabel(*tabLabel, category);
  } else if (itemNameLabel) {
    itemNameLabel->SetText(BuyDiamondWindow::GetItemName(category));
  }
}

void TabItem::OnClick() {
  ShopWindow* shop = shopWindow.get();
  if (shop == nullptr) return;
  // Tapping the current tab neither rebuilds nor scrolls, but the steps after this block still
  // run.
  if (category != shop->baseCategory) {
    // Set before the rebuild, which reads it to choose the rows and to colour the tabs.
    shop->baseCategory = category;
    shop->CreateShopitemList();
    if (ui::Panel* panel = shop->draggablePanel.get()) {
      // Returns the list to its top, wherever the previous category was scrolled to. Offset and
      // position have to be reset together, and -75 is the height at which BuildFurnitureShop
      // places the panel.
      panel->clipOffset.y = 9;
      engine::Vector3 at = panel->transform().localPosition();
      at.y = -75;
      panel->transform().SetLocalPosition(at);
    }
    newFlag = false;
    if (newSprite) newSprite->SetActive(false);
    BuyDiamondWindow::UpdateTabKeyValue(category);
    if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::ChangeShopCategory);
  }
  // Without a tab strip the category buttons stand outside the window, so a tap must also open it,
  // even for the category already loaded.
  if (shop->nonTab && shop->messageWindow) shop->messageWindow->Open();
  if (CageManager* cage = cageManager.get()) {
    // The cage's tutorial pointer follows the bowl tab; a cage without it takes no notice.
    cage->gameObject()->SendMessage("ClickShopBowlTab", static_cast<int32_t>(category));
  }
}

const engine::MessageTable& TabItem::Messages() const {
  static const engine::MessageTable table({{"OnClick", &TabItem::OnClick}}, Component::Messages());
  return table;
}
