/*
 * Fills a shop window with rows for its current category or fixed item list, and lays out tabs,
 * held-count badges and the item pack offer around them. CreateShopitemList is the centre:
 * starting, enabling, a tab tap and a finished purchase lead to it, and it reads baseCategory and
 * itemTypeList, so these must be set before the call. Rows are kept and retyped by index, while
 * ownership and locks are worked out again in list order. SetTabOpen enters at a given tab, and
 * buy buttons reach the window by method name through the message table.
 */
#include "shops/ShopWindow.h"

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "engine/SceneManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "cage/TrainingLevelManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/SceneManager2.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/FeelingCheckWindow.h"
#include "shops/PossessionItem.h"
#include "shops/ShopItem.h"
#include "shops/TabItem.h"
#include "toolkit/Debug.h"
#include "toolkit/objects/OptionalSlots.h"

namespace {

using Category = shops::Category;
using Localize = LocalizationCustom::LocalizeType;

constexpr engine::Color kShownTab{1, 1, 1, 1};
constexpr engine::Color kShopWindowOtherTab{0.5f, 0.5f, 0.5f, 1};

// A copy of a template under the template's parent, keeping its scale and rotation.
template <class T>
T* CopyOf(const T& base) {
  const engine::GameObject& source = *base.gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent());
  copy->SetActive(true);
  return copy->GetComponent<T>();
}

}  // namespace

// Defined here because the header only forward-declares ShopItem, TabItem and the other Ref
// targets, which are complete at this point.
ShopWindow::ShopWindow() = default;
ShopWindow::ShopWindow(const ShopWindow&) = default;
ShopWindow::~ShopWindow() = default;

void ShopWindow::Start() { CreateShopitemList(); }

// Builds only if no build has completed yet, while Start builds regardless and then refreshes the
// rows it finds. The item pack comes last because it counts and moves the finished rows.
void ShopWindow::OnEnable() {
  if (!create) CreateShopitemList();
  if (ui::Label* label = haveItemLabel.get()) label->SetText(LocalizationCustom::Get("365", Localize::Normal));
  if (ui::Sprite* sprite = haveItemSprite.get()) {
    sprite->SetSpriteName(LocalizationCustom::Japanese(Localize::Normal) ? "tx_item_jp" : "tx_item");
  }
  LayOutItemPack();
}

void ShopWindow::InitOnce() {
  // Has to happen before any tab is made, since tabs are created once from tabCategoryList. The
  // flag also keeps a later rebuild from throwing the chosen category back to Toy in the dress-up
  // scene.
  if (!initFurnitureDressUp) {
    initFurnitureDressUp = true;
    if (CageManager::DressUpScene) {
      baseCategory = Category::Toy;
      tabCategoryList = {Category::Toy, Category::Hurdle, Category::Slide, Category::Swing};
      if (ui::ScrollView* scroll = tabScrollView.get()) scroll->SetEnabled(false);
    }
  }
  // The resting offset and position are recorded once, because SetTabOpen measures its scrolling
  // from them; reading them again after a scroll would move the origin. Without a panel the flag
  // stays false and a later call can still record them.
  if (!initTabScrollView && tabDraggablePanel) {
    initTabScrollView = true;
    ui::Panel& panel = *tabDraggablePanel;
    if (!CageManager::DressUpScene) {
      panel.clipOffset.x = -4.5f;
      panel.transform().SetLocalPosition({9.5f, 380, 0});
    }
    tabPanelClipOffsetDefault = panel.clipOffset;
    tabPanelPosDefault = panel.transform().localPosition();
  }
}

void ShopWindow::CreateShopitemList() {
  InitOnce();
  ShopItem* base = shopItemBase.get();
  // Returning here leaves create false, so the next enabling tries to build again.
  if (base == nullptr) {
    Debug::LogWarning("ShopWindow: no row template; the shop stays empty");
    return;
  }
  // The templates are shown while they are copied and hidden again at the end, so a new exit
  // between the two points would leave them visible among the rows.
  toolkit::SetShown(base->gameObject(), true);
  if (possessionItemBase) toolkit::SetShown(possessionItemBase->gameObject(), true);
  if (tabItemBase) toolkit::SetShown(tabItemBase->gameObject(), true);

  // A category's kinds must have consecutive ItemType values: a first value n with 3 kinds gives
  // n, n+1 and n+2. With Max or no kinds the existing itemTypeList stays, which is how a fixed
  // list survives.
  const auto first = BuyDiamondWindow::GetItemType(baseCategory);
  const int32_t kinds = BuyDiamondWindow::GetItemNum(baseCategory);
  if (first != ItemType::Max && kinds > 0) {
    itemTypeList.clear();
    for (int32_t k = 0; k < kinds; ++k) itemTypeList.push_back(static_cast<ItemType>(static_cast<int32_t>(first) + k));
  }

  bool lock = false;
  const engine::Vector3 origin = base->transform().localPosition();
  for (size_t i = 0; i < itemTypeList.size(); ++i) {
    ShopItem* row = i < shopItemList.size() ? shopItemList[i].get() : nullptr;
    // A living row is retyped where it stands; a missing or destroyed one is replaced in its own
    // slot, so index i stays the same in both lists.
    if (row != nullptr) {
      row->itemType = itemTypeList[i];
      row->category = baseCategory;
      row->Init();
    } else {
      row = CopyOf(*base);
      row->itemType = itemTypeList[i];
      row->category = baseCategory;
      row->transform().SetLocalPosition({origin.x, origin.y - itemDistanceY * static_cast<float>(i), origin.z});
      if (i < shopItemList.size()) {
        shopItemList[i] = row;
      } else {
        shopItemList.emplace_back(row);
      }
      // Badges are made only together with a new row, so a refresh adds no duplicates. They run to
      // the right in steps of 90, where rows run down in steps of 92.
      if (PossessionItem* badgeBase = possessionItemBase.get()) {
        PossessionItem* badge = CopyOf(*badgeBase);
        badge->itemType = itemTypeList[i];
        const engine::Vector3 at = badgeBase->transform().localPosition();
        badge->transform().SetLocalPosition({at.x + possessionDistanceX * static_cast<float>(i), at.y, at.z});
      }
    }
    toolkit::SetShown(row->gameObject(), true);
    CheckHaveItem(*row, lock);
  }
  // A shorter category hides the surplus rows and keeps them for reuse: going from 6 kinds to 4
  // hides indices 5 and 4.
  for (size_t i = shopItemList.size(); i > itemTypeList.size(); --i) {
    if (ShopItem* extra = shopItemList[i - 1].get()) toolkit::SetShown(extra->gameObject(), false);
  }

  if (nonTab) {
    if (tabItemObject) toolkit::SetShown(tabItemObject.get(), false);
    if (draggablePanel) draggablePanel->baseClipRegion = {{0, 5}, {360, 420}};
  } else if (TabItem* tabBase = tabItemBase.get()) {
    // Tabs are made on the first build only; later builds just recolour them to mark baseCategory.
    if (tabItemList.empty()) {
      const engine::Vector3 at = tabBase->transform().localPosition();
      for (size_t i = 0; i < tabCategoryList.size(); ++i) {
        TabItem* tab = CopyOf(*tabBase);
        tab->category = tabCategoryList[i];
        tab->transform().SetLocalPosition({at.x + tabDistanceX * static_cast<float>(i), at.y, at.z});
        tabItemList.emplace_back(tab);
      }
    }
    for (const auto& tab : tabItemList) {
      if (tab && tab->tabSprite)
        tab->tabSprite->SetColor(tab->category == baseCategory ? kShownTab : kShopWindowOtherTab);
    }
  }

  toolkit::SetShown(base->gameObject(), false);
  if (possessionItemBase) toolkit::SetShown(possessionItemBase->gameObject(), false);
  if (tabItemBase) toolkit::SetShown(tabItemBase->gameObject(), false);
  create = true;
}

void ShopWindow::SetShopItemPosition() {
  if (!shopItemBase) return;
  const engine::Vector3 origin = shopItemBase->transform().localPosition();
  for (size_t i = 0; i < shopItemList.size(); ++i) {
    if (ShopItem* row = shopItemList[i].get()) {
      row->transform().SetLocalPosition({origin.x, origin.y - itemDistanceY * static_cast<float>(i), origin.z});
    }
  }
}

// Outside Cat, kinds unlock in list order. With five kinds and the first two owned, the third
// still receives a false lockFlag and can be bought, then sets it to true, so the fourth and fifth
// are locked. The rows must therefore be passed in order with one shared flag that starts false.
void ShopWindow::CheckHaveItem(ShopItem& shopItemCopy, bool& lockFlag) {
  std::vector<Tbl_User_Item> owned;
  if (baseCategory != Category::None) {
    SaveData* save = SaveData::instance.get();
    if (ORMAccess* access = save != nullptr ? save->SaveDatabase() : nullptr) {
      // The database numbers categories 40 below the enum, so a category of value 41 would be
      // asked for as 1.
      owned = access->GetDataItemList(static_cast<int32_t>(baseCategory) - 40);
    }
  }
  shopItemCopy.category = baseCategory;
  shopItemCopy.haveFlag = false;
  shopItemCopy.useFlag = false;
  shopItemCopy.lockFlag = false;
  const BuyDiamondButton::Item* row = BuyDiamondButton::Row(shopItemCopy.itemType);
  if (row == nullptr) return;
  shopItemCopy.unlockLevel = row->unlockLevel;
  // With nothing owned, or no database to ask, the row stays unlocked and the carried flag is left
  // as it was.
  if (owned.empty()) return;
  if (baseCategory == Category::Cat) {
    // For Cat the carried lock is overwritten on each row by that row's own requirements. A
    // requirement of 0 or less does not apply, and failing either of the two locks the row;
    // missing save data counts as level 0.
    const SaveData::Data* data = SaveData::LiveData();
    const int32_t level = data != nullptr ? data->level : 0;
    lockFlag = (row->unlockLevel > 0 && level < row->unlockLevel) ||
               (row->unlockTrainingLevel > 0 && TrainingLevelManager::ChangeLevelNum() < row->unlockTrainingLevel);
  }
  shopItemCopy.lockFlag = lockFlag;
  for (const Tbl_User_Item& item : owned) {
    if (item.item_id != row->addNum) continue;
    shopItemCopy.haveFlag = true;
    // Ownership overrides the lock, even for a kind that follows a gap in the order.
    shopItemCopy.lockFlag = false;
    // The stored flag has the opposite sense: 0 means in use.
    shopItemCopy.useFlag = item.use_flag == 0;
    break;
  }
  // Decoration never starts the lock, so its kinds can be bought in any order.
  if (!shopItemCopy.haveFlag && baseCategory != Category::Decoration) lockFlag = true;
}

TabItem* ShopWindow::FindTab(Category category) const {
  for (const auto& tab : tabItemList) {
    if (tab && tab->category == category) return tab.get();
  }
  return nullptr;
}

void ShopWindow::SetTabOpen(Category category, bool shopOpen) {
  // The tabs must exist before one can be looked up, and this may be called before the window was
  // first enabled.
  if (!create) CreateShopitemList();
  TabItem* found = FindTab(category);
  if (found == nullptr) return;
  if (!shopOpen) {
    // Remembered for the SetTabOpen without arguments, which opens the shop at this category
    // later.
    tabOpenCategory = category;
    if (FeelingCheckWindow* notice = feelingCheckWindow.get()) {
      notice->furnitureShopWindow = this;
      notice->OpenWindow();
    }
    return;
  }
  // Clip offset and panel position move by equal and opposite amounts, so the visible area stays
  // put while the tabs slide beneath it. For the tab at index 3, 312 from the first, defaults of
  // -4.5 and 9.5 become 307.5 and -302.5; their sum remains 5. A found tab guarantees that front()
  // exists.
  if (ui::Panel* panel = tabDraggablePanel.get(); panel != nullptr && tabItemList.front()) {
    const engine::Vector3 o = tabItemList.front()->transform().localPosition();
    const engine::Vector3 p = found->transform().localPosition();
    panel->clipOffset = {p.x - o.x + tabPanelClipOffsetDefault.x, p.y - o.y + tabPanelClipOffsetDefault.y};
    panel->transform().SetLocalPosition(
        {tabPanelPosDefault.x - (p.x - o.x), tabPanelPosDefault.y - (p.y - o.y), tabPanelPosDefault.z - (p.z - o.z)});
  }
  baseCategory = category;
  CreateShopitemList();
  if (MessageWindow* window = messageWindow.get()) window->Open();
}

void ShopWindow::SetTabOpen() { SetTabOpen(tabOpenCategory, true); }

void ShopWindow::OpenBuySuccessWindow() {
  MessageWindow* window = buySuccessWindow.get();
  if (window == nullptr) return;
  window->SetText(LocalizationCustom::Get("386", Localize::Normal));
  window->Open();
}

void ShopWindow::CheckBuyCat() {
  if (baseCategory != Category::Cat) return;
  // The static flag is set before the load because this window goes away with its scene, while the
  // flag outlasts it.
  CatSelectWindow::CatSelectOpenFlag = true;
  SceneManager2::Load(engine::SceneManager::GetActiveScene().name);
}

void ShopWindow::LayOutItemPack() {
  // A window with a tab template has no item pack, and its rows keep the places given at creation.
  if (tabItemBase) return;
  ShopItem* pack = itemPack.get();
  if (pack == nullptr) {
    SetShopItemPosition();
    return;
  }
  if (!DiamondShop::ItemPackFlag) {
    toolkit::SetShown(pack->gameObject(), false);
    SetShopItemPosition();
    return;
  }
  pack->category = Category::ItemPack;
  if (ui::Label* label = pack->descriptionLabel.get()) {
    label->SetText(LocalizationCustom::Japanese(Localize::Normal) ? DiamondShop::ItemPackDesJp
                                                                  : DiamondShop::ItemPackDesEn);
  }
  if (ui::Label* label = pack->addNumLabel.get()) label->SetText("x" + std::to_string(DiamondShop::ItemPackNum));
  if (ui::Label* label = pack->priceLabel.get()) {
    label->SetText(LocalizationCustom::Japanese(Localize::Button) ? "￥" + std::to_string(DiamondShop::ItemPackPriceJp)
                                                                  : "＄" + DiamondShop::ItemPackPriceEn);
  }
  toolkit::SetShown(pack->gameObject(), true);
  if (!shopItemBase) return;
  const engine::Vector3 origin = shopItemBase->transform().localPosition();
  // Only active rows count, since surplus ones stay in the list hidden.
  size_t shown = 0;
  for (const auto& row : shopItemList) {
    if (row && row->gameObject()->activeSelf()) ++shown;
  }
  // On top, the pack takes the first place and the rows move down one step: with an origin of 190,
  // row 0 stands at 98. Otherwise it follows the last shown row, so 8 rows put it at 190 - 8 * 92
  // = -546.
  if (DiamondShop::ItemPackTopFlag) {
    pack->transform().SetLocalPosition(origin);
    for (size_t i = 0; i < shopItemList.size(); ++i) {
      if (ShopItem* row = shopItemList[i].get()) {
        row->transform().SetLocalPosition({origin.x, origin.y - itemDistanceY * static_cast<float>(i + 1), origin.z});
      }
    }
  } else {
    SetShopItemPosition();
    pack->transform().SetLocalPosition({origin.x, origin.y - itemDistanceY * static_cast<float>(shown), origin.z});
  }
}

const engine::MessageTable& ShopWindow::Messages() const {
  // Buy buttons name these methods as strings, so renaming a key silently breaks the link at
  // compile time. The cast picks the SetTabOpen overload without arguments.
  static const engine::MessageTable table({{"CreateShopitemList", &ShopWindow::CreateShopitemList},
                                           {"SetShopItemPosition", &ShopWindow::SetShopItemPosition},
                                           {"SetTabOpen", static_cast<void (ShopWindow::*)()>(&ShopWindow::SetTabOpen)},
                                           {"OpenBuySuccessWindow", &ShopWindow::OpenBuySuccessWindow},
                                           {"CheckBuyCat", &ShopWindow::CheckBuyCat}},
                                          Component::Messages());
  return table;
}
