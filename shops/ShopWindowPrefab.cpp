// The shop windows of the hub scenes: a popup with a scrolling row panel, one row template (icon,
// description, price and buy button, grade, use button), the held-count badges of the item shop
// and the tab strip of the furniture shop.

#include <string>

#include "cage/CageManager.h"
#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "shell/Header.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/FeelingCheckWindow.h"
#include "shops/PossessionItem.h"
#include "shops/ShopItem.h"
#include "shops/ShopPrefabs.h"
#include "shops/ShopWindow.h"
#include "shops/TabItem.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace shops {
namespace {

using Category = shops::Category;
using ItemType = shops::ItemType;

// Shop popups stand in front of the scene's other windows.
constexpr float kShopZ = -6;

// A shop popup shows and hides its own object, so that what the header parents into it (the
// furniture shop's coin button) shows only with the shop. Its close button stands in the frame's
// corner, above the furniture shop's tab strip.
constexpr engine::Vector3 kShopCloseAt{190, 300, -1};
// The bought and notice popups stand in front of the shops.
constexpr engine::Vector3 kShopNoticeAt{0, 0, kShopZ - 2};

// The rows' list: a drag on a row, on its buy button or between rows scrolls it, so every item of a
// long tab (the furniture shop's beds) can be brought into the window.
constexpr engine::Vector2 kRowListSize{400, 460};

ui::Panel* RowPanel(engine::GameObject* parent, const std::string& name, engine::Vector3 at) {
  auto* panel = shell::Place(name, parent, at)->AddComponent<ui::Panel>();
  panel->clipping = ui::Clipping::SoftClip;
  panel->baseClipRegion = {{0, 0}, kRowListSize};
  auto* scroll = panel->gameObject()->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  // Behind the rows (which stand at 0, their buttons at -1), in front of the window's frame.
  engine::GameObject* dragArea = shell::Place(name + "DragArea", parent, {at.x, at.y, at.z + 0.5f});
  dragArea->AddComponent<engine::BoxCollider>()->size = {kRowListSize.x, kRowListSize.y, 0};
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;
  return panel;
}

// The row template: hidden, copied once per shown item type.
ShopItem* RowTemplate(engine::GameObject* panel, ShopWindow& shop, BuyDiamondWindow& purchase, float top) {
  engine::GameObject* object = shell::Place("ShopItemBase", panel, {0, top, 0});
  auto* row = object->AddComponent<ShopItem>();
  row->shopWindow = &shop;
  shell::MakeSprite("Frame", object, {0, 0, 1}, "shop_item_frame", 400, 86);
  row->itemSprite = shell::MakeSprite("Icon", object, {-150, 0, 0}, "", 70, 70);
  row->lockSprite = shell::Hidden(shell::MakeSprite("Lock", object, {-150, 0, -1}, "icon_lock", 30, 30)->gameObject());
  row->descriptionLabel = shell::MakeLabel("Description", object, {-10, 14, 0}, 16);
  row->addNumLabel = shell::MakeLabel("AddNum", object, {-120, -30, -1}, 16);
  row->gradeLabel = shell::MakeLabel("Grade", object, {-10, -20, 0}, 16);
  row->useLabel =
      shell::Hidden(shell::MakeLabel("Use", object, {-150, 30, -1}, 14)->gameObject())->GetComponent<ui::Label>();

  // The UI camera's click reaches the buy button and the tabs on their own objects.
  TouchMessage* buy = shell::MakeTapButton("BuyButton", object, {140, 0, -1}, "button_buy", 110, 56, nullptr, "");
  auto* button = buy->gameObject()->AddComponent<BuyDiamondButton>();
  button->buyDiamondWindow = &purchase;
  button->buySccessMethodList.emplace_back(shop.gameObject(), "CreateShopitemList", "");
  button->buySccessMethodList.emplace_back(shop.gameObject(), "OpenBuySuccessWindow", "");
  button->buySccessMethodList.emplace_back(shop.gameObject(), "CheckBuyCat", "");
  row->buyDiamondButton = button;
  buy->gameObject()->AddComponent<ui::DragScrollView>();
  row->priceLabel = shell::MakeLabel("Price", buy->gameObject(), {0, 0, -1}, 16);

  TouchMessage* use = shell::MakeTapButton("UseButton", object, {140, 0, -1}, "button_use", 110, 56, object, "Click");
  use->gameObject()->AddComponent<ui::DragScrollView>();
  row->useButton = shell::Hidden(use->gameObject());
  row->useButtonSprite = use->GetComponent<ui::Sprite>();
  row->useButtonLabel = shell::MakeLabel("Label", use->gameObject(), {0, 0, -1}, 16);
  object->SetActive(false);
  return row;
}

ShopWindow* ShopOn(MessageWindow& popup) {
  auto* shop = popup.gameObject()->AddComponent<ShopWindow>();
  shop->messageWindow = &popup;
  return shop;
}

}  // namespace

ShopWindow* BuildItemShop(engine::GameObject* uiRoot, Header& header, BuyDiamondWindow& purchase) {
  MessageWindow* popup = shell::MakePanelessPopup("ShopWindow", uiRoot, {0, 0, kShopZ}, "window_shop", 440, 640);
  shell::MakeTapButton("CloseButton", popup->gameObject(), kShopCloseAt, "button_close", 60, 60, popup->gameObject(),
                       "Close");
  ShopWindow* shop = ShopOn(*popup);
  engine::GameObject* panel = popup->gameObject();
  shop->nonTab = true;
  shop->itemTypeList = {ItemType::Hammer, ItemType::Rainbow,  ItemType::Bomb,    ItemType::Cross,
                        ItemType::Slow,   ItemType::MovePlus, ItemType::Shuffle, ItemType::ContinueTicket};
  shop->haveItemLabel = shell::MakeLabel("HaveItemLabel", panel, {-100, 250, 0}, 18);
  shop->haveItemSprite = shell::MakeSprite("HaveItemSprite", panel, {0, 280, 0}, "tx_item", 160, 40);
  ui::Panel* rows = RowPanel(panel, "ItemPanel", {0, -40, 0});
  shop->draggablePanel = rows;
  shop->shopItemBase = RowTemplate(rows->gameObject(), *shop, purchase, 190);
  engine::GameObject* badge = shell::Hidden(shell::Place("PossessionItemBase", panel, {-180, 220, 0}));
  auto* possession = badge->AddComponent<PossessionItem>();
  possession->itemSprite = shell::MakeSprite("Icon", badge, {}, "", 36, 36);
  possession->possessionLabel = shell::MakeLabel("Count", badge, {0, -26, 0}, 14);
  shop->possessionItemBase = possession;
  // The real-money item pack offer, drawn by the shop when the server offers it.
  engine::GameObject* packObject = shell::Hidden(shell::Place("ItemPack", rows->gameObject(), {0, 190, 0}));
  auto* pack = packObject->AddComponent<ShopItem>();
  pack->shopWindow = shop;
  shell::MakeSprite("Frame", packObject, {0, 0, 1}, "shop_itempack_frame", 400, 86);
  pack->itemSprite = shell::MakeSprite("Icon", packObject, {-150, 0, 0}, "itempack", 70, 70);
  pack->descriptionLabel = shell::MakeLabel("Description", packObject, {-10, 14, 0}, 16);
  pack->addNumLabel = shell::MakeLabel("AddNum", packObject, {-120, -30, -1}, 16);
  pack->priceLabel = shell::MakeLabel("Price", packObject, {140, 0, -1}, 16);
  shop->itemPack = pack;
  shop->buySuccessWindow =
      shell::MakeOkPopup("ShopBuySuccessWindow", uiRoot, kShopNoticeAt, "window_message", 360, 200);
  // The offer wall's entry in the frame's corner; the header shows it while its placement is on.
  header.normalShopTapJoyObject = shell::Hidden(ShowOffersOnTap(
      shell::MakeTapButton("OfferWallButton", panel, {-190, 300, -1}, "button_offerwall", 60, 60, nullptr, ""),
      DiamondShop::TapjoyPlace::NormalShop));
  header.shopWindow = popup;
  return shop;
}

ShopWindow* BuildFurnitureShop(engine::GameObject* uiRoot, Header& header, BuyDiamondWindow& purchase,
                               CageManager& cage) {
  MessageWindow* popup =
      shell::MakePanelessPopup("FurnitureShopWindow", uiRoot, {0, 0, kShopZ}, "window_shop", 440, 640);
  shell::MakeTapButton("CloseButton", popup->gameObject(), kShopCloseAt, "button_close", 60, 60, popup->gameObject(),
                       "Close");
  ShopWindow* shop = ShopOn(*popup);
  engine::GameObject* panel = popup->gameObject();
  shop->baseCategory = Category::Bed;
  shop->tabCategoryList = {Category::Cat,   Category::Bed,        Category::Bowl,   Category::Food,
                           Category::Pool,  Category::Wheel,      Category::Ground, Category::BackGround,
                           Category::Fence, Category::Decoration, Category::Toy,    Category::Hurdle,
                           Category::Slide, Category::Swing};
  ui::Panel* rows = RowPanel(panel, "ItemPanel", {0, -75, 0});
  shop->draggablePanel = rows;
  // The first row stands below the coin button the header puts into this window.
  ShopItem* row = RowTemplate(rows->gameObject(), *shop, purchase, 130);
  row->cageManager = &cage;
  shop->shopItemBase = row;

  engine::GameObject* strip = shell::Place("TabItemObject", panel, {0, 0, 0});
  shop->tabItemObject = strip;
  auto* tabs = shell::Place("TabPanel", strip, {9.5f, 380, 0})->AddComponent<ui::Panel>();
  tabs->clipping = ui::Clipping::SoftClip;
  tabs->baseClipRegion = {{0, -130}, {420, 100}};
  auto* scroll = tabs->gameObject()->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Horizontal;
  shop->tabDraggablePanel = tabs;
  shop->tabScrollView = scroll;
  TouchMessage* tabButton =
      shell::MakeTapButton("TabItemBase", tabs->gameObject(), {-170, -130, 0}, "s_bt_bed", 96, 80, nullptr, "");
  auto* tab = tabButton->gameObject()->AddComponent<TabItem>();
  tab->shopWindow = shop;
  tab->tabSprite = tabButton->GetComponent<ui::Sprite>();
  tab->tabLabel = shell::MakeLabel("Label", tabButton->gameObject(), {0, -30, -1}, 14);
  tab->newSprite =
      shell::Hidden(shell::MakeSprite("New", tabButton->gameObject(), {30, 30, -1}, "icon_new", 30, 20)->gameObject());
  tab->cageManager = &cage;
  tabButton->gameObject()->SetActive(false);
  shop->tabItemBase = tab;
  shop->buySuccessWindow =
      shell::MakeOkPopup("FurnitureBuySuccessWindow", uiRoot, kShopNoticeAt, "window_message", 360, 200);

  MessageWindow* noticePopup =
      shell::MakeOkPopup("FeelingCheckWindow", uiRoot, kShopNoticeAt, "window_message", 360, 200);
  auto* notice = noticePopup->gameObject()->AddComponent<FeelingCheckWindow>();
  notice->messageWindow = noticePopup;
  notice->furnitureShopWindow = shop;
  // The notice's OK opens the shop at the wished tab; closing it ends the wish checks.
  engine::GameObject* ok = shell::Panel(*noticePopup)->FindChild("OkButton");
  if (auto* relay = ok != nullptr ? ok->GetComponent<TouchMessage>() : nullptr) {
    relay->sendObjects.clear();
    relay->sendObjects.emplace_back(notice->gameObject(), "SetTabOpen", "");
    relay->sendObjects.emplace_back(notice->gameObject(), "CloseWindow", "");
  }
  shop->feelingCheckWindow = notice;

  // In the frame's corner, one at a time: the help book of the cage and the offer wall's entry (the
  // header alternates them on each opening while the offer wall's placement is on).
  engine::GameObject* help = shell::MakeTapButton("HelpButton", panel, {-190, 300, -1}, "button_help", 60, 60,
                                                  cage.catHelpManager ? cage.catHelpManager->gameObject() : nullptr,
                                                  "OpenHelp")
                                 ->gameObject();
  header.furnitureHelpObject = help;
  header.furnitureShopTapJoyObject = shell::Hidden(ShowOffersOnTap(
      shell::MakeTapButton("OfferWallButton", panel, {-190, 300, -1}, "button_offerwall", 60, 60, nullptr, ""),
      DiamondShop::TapjoyPlace::FurnitureShop));
  header.furnitureShopWindow = popup;
  cage.furniturShopWindow = panel;
  return shop;
}

}  // namespace shops
