// The shop tabs of the furniture and hamster shop: each owned-object category's tab sprite and
// name, and the seen version of each tab kept in the stored settings.

#include <map>
#include <string>

#include "engine/Prefs.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"

namespace {

using Category = shops::Category;

// A tab's sprite, the localization key of its name, and the version that is compared with the
// stored number. Raising a version makes that tab new again for a player whose stored number is
// lower.
struct Tab {
  const char* sprite;
  const char* nameKey;
  int32_t version;
};

// The table is built on the first call and lives for the run, so the returned pointer stays valid.
// A category without an entry gives null, which the callers turn into an empty sprite name, an
// empty text or -1.
const Tab* FindTab(Category category) {
  static const std::map<Category, Tab> tabs = {
      {Category::Cat, {"s_bt_dog", "28", BuyDiamondWindow::NewCat}},
      {Category::Bed, {"s_bt_bed", "65", BuyDiamondWindow::NewBed}},
      {Category::Bowl, {"s_bt_bowl", "63", BuyDiamondWindow::NewBowl}},
      {Category::Pool, {"s_bt_pool", "66", BuyDiamondWindow::NewPool}},
      {Category::Ground, {"s_bt_flooring", "68", BuyDiamondWindow::NewGround}},
      {Category::Toy, {"s_bt_toy", "87", BuyDiamondWindow::NewToy}},
      {Category::Food, {"s_bt_food", "64", BuyDiamondWindow::NewFood}},
      {Category::BackGround, {"s_bt_garden", "69", BuyDiamondWindow::NewBackGround}},
      {Category::Fence, {"s_bt_fence", "67", BuyDiamondWindow::NewFence}},
      {Category::Hurdle, {"s_bt_hurdle", "86", BuyDiamondWindow::NewHurdle}},
      {Category::Decoration, {"s_bt_decoration", "70", BuyDiamondWindow::NewDecoration}},
      {Category::Wheel, {"s_bt_wheel", "71", BuyDiamondWindow::NewWheel}},
      {Category::Slide, {"s_bt_attraction", "88", BuyDiamondWindow::NewSlide}},
      {Category::Swing, {"s_bt_swing", "89", BuyDiamondWindow::NewSwing}},
  };
  const auto found = tabs.find(category);
  return found == tabs.end() ? nullptr : &found->second;
}

// The stored key ends in the category's number, so renumbering the enum would detach players from
// the versions they have already seen.
std::string TabKey(Category category) {
  return BuyDiamondWindow::FurnitureShopTabKey + std::to_string(static_cast<int32_t>(category));
}

}  // namespace

void BuyDiamondWindow::SetTabSprite(ui::Sprite& sprite, Category category) {
  const Tab* tab = FindTab(category);
  sprite.SetSpriteName(tab != nullptr ? tab->sprite : "");
}

void BuyDiamondWindow::SetTabLabel(ui::Label& label, Category category) { label.SetText(GetItemName(category)); }

std::string BuyDiamondWindow::GetItemName(Category category) {
  const Tab* tab = FindTab(category);
  return tab != nullptr ? LocalizationCustom::Get(tab->nameKey, LocalizationCustom::LocalizeType::Button) : "";
}

// The -1 lies below the 0 that GetTabKeyValue reads when nothing is stored, so an unlisted
// category does not count as new.
int32_t BuyDiamondWindow::GetTabNewValue(Category category) {
  const Tab* tab = FindTab(category);
  return tab != nullptr ? tab->version : -1;
}

int32_t BuyDiamondWindow::GetTabKeyValue(Category category) { return engine::Prefs::GetInt(TabKey(category), 0); }

// With a tab version of 3 and nothing stored, 0 < 3 makes the tab new; UpdateTabKeyValue then
// stores 3, and 3 < 3 is false.
bool BuyDiamondWindow::GetTabIsNew(Category category) { return GetTabKeyValue(category) < GetTabNewValue(category); }

void BuyDiamondWindow::UpdateTabKeyValue(Category category) {
  engine::Prefs::SetInt(TabKey(category), GetTabNewValue(category));
}
