// The hub scenes' offers: the store component, the limited diamond offer inside the not-enough
// dialog and the login-bonus boards.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// LoginBonus: loginBonusPanel, loginBonusLogo, messageWindow, dispFilter, bonusParticle,
// totalLabel, continueLabel, itemLabel, bonusBase.

#include <string>

#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "playerdata/DiamondShop.h"
#include "services/DiamondShopItem.h"
#include "services/purchase/BillingControllerCustom.h"
#include "shell/BreathMove.h"
#include "shell/BuyButtonController.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shell/TapjoyShowOfferButton.h"
#include "shell/TouchMessage.h"
#include "shops/BuyCheckWindow.h"
#include "shops/CoinShop.h"
#include "shops/LimitedDiamondSaleDialog.h"
#include "shops/LoginBonus.h"
#include "shops/LoginBonusBase.h"
#include "shops/ShopPrefabs.h"
#include "toolkit/device/Global.h"
#include "ui/DragScrollView.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"

namespace shops {
namespace {

// The login-bonus board stands in front of every other window of the scene.
constexpr float kBonusZ = -8;
// The store stands in front of the hub's windows, behind the login-bonus board.
constexpr float kStoreZ = -7;
// The store's frame and its list of rows fit the 800-unit screen: the list runs from just under the
// close button (y 360) to 20 units above the screen's bottom edge.
constexpr int kStoreFrameHeight = 790;
constexpr float kStoreListWidth = 440;
constexpr float kStoreListHeight = 680;
constexpr float kStoreListCentreY = -40;

// A store row's labels and icons on the row's object.
DiamondShopItem* AddStoreRowParts(engine::GameObject* rowObject, const std::string& icon) {
  auto* row = rowObject->AddComponent<DiamondShopItem>();
  row->buyButtonController = rowObject->AddComponent<BuyButtonController>();
  row->itemSprite = shell::MakeSprite("Icon", rowObject, {-130, 0, -1}, icon, 60, 60);
  row->saleSprite =
      shell::Hidden(shell::MakeSprite("Sale", rowObject, {-150, 30, -2}, "header_sale", 36, 18)->gameObject())
          ->GetComponent<ui::Sprite>();
  row->addNumLabel = shell::MakeLabel("Num", rowObject, {-60, 0, -1}, 20);
  row->velueLabel = shell::MakeLabel("Price", rowObject, {110, 0, -1}, 20);
  row->descriptionLabel = shell::MakeLabel("Description", rowObject, {20, 24, -1}, 16);
  return row;
}

// Makes the button the row's purchase button: its tap starts the purchase of the row's product.
void SellThrough(DiamondShopItem& row, TouchMessage& button) {
  engine::GameObject* buttonObject = button.gameObject();
  row.billingControllerCustom = buttonObject->AddComponent<Quill::Android::BillingControllerCustom>();
  button.sendObjects.emplace_back(buttonObject, "OnClickExecuteOnCode", "");
}

// The store's list: the rows' region between the close button and the screen's bottom edge, which a
// drag on a row or between rows scrolls.
engine::GameObject* MakeStoreList(engine::GameObject* board) {
  engine::GameObject* list = shell::Place("List", board, {});
  auto* clip = list->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::SoftClip;
  clip->baseClipRegion = {{0, kStoreListCentreY}, {kStoreListWidth, kStoreListHeight}};
  auto* scroll = list->AddComponent<ui::ScrollView>();
  scroll->movement = ui::ScrollView::Movement::Vertical;
  // Behind the rows, in front of the coin shop the store can open over.
  engine::GameObject* dragArea = shell::Place("ListDragArea", board, {0, kStoreListCentreY, -0.9f});
  dragArea->AddComponent<engine::BoxCollider>()->size = {kStoreListWidth, kStoreListHeight, 0};
  dragArea->AddComponent<ui::DragScrollView>()->scrollView = scroll;
  return list;
}

// A real-money store row: its buy button starts the purchase of its product; a drag on the button
// scrolls the list like one on the row.
DiamondShopItem* MakeStoreRow(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                              const std::string& icon) {
  engine::GameObject* rowObject = shell::MakeSprite(name, parent, position, "button_store", 340, 80)->gameObject();
  DiamondShopItem* row = AddStoreRowParts(rowObject, icon);
  TouchMessage* buy = shell::MakeTapButton("BuyButton", rowObject, {110, -24, -1}, "button_buy", 90, 30, nullptr, "");
  buy->gameObject()->AddComponent<ui::DragScrollView>();
  SellThrough(*row, *buy);
  return row;
}

}  // namespace

engine::GameObject* ShowOffersOnTap(TouchMessage* button, DiamondShop::TapjoyPlace place) {
  button->gameObject()->AddComponent<TapjoyShowOfferButton>()->tapjoyPlace = place;
  return button->gameObject();
}

DiamondShop* BuildStore(engine::GameObject* uiRoot) {
  engine::GameObject* holder = shell::Place("DiamondShop", uiRoot, {0, 0, kStoreZ});
  auto* store = holder->AddComponent<DiamondShop>();
  MessageWindow* window =
      shell::MakePopup("DiamondShopWindow", holder, {}, "window_diamond_shop", 470, kStoreFrameHeight);
  engine::GameObject* board = shell::Panel(*window);
  shell::MakeTapButton("CloseButton", board, {200, 360, -1}, "button_close", 60, 60, window->gameObject(), "Close");
  store->messageWindow = window;
  // The rows are copies of the template, 90 apart below it; the monthly pass sits 180 above it.
  // They stand in a list that scrolls under the close button: with the pass and the offer-wall
  // row the last pack lies below the screen's edge until the list is dragged up.
  engine::GameObject* list = MakeStoreList(board);
  DiamondShopItem* base = MakeStoreRow("DiamondShopItemBase", list, {0, 70, -1}, "diamond_pack");
  base->gameObject()->AddComponent<ui::DragScrollView>();
  store->diamondShopItemBase = base;
  shell::Hidden(base->gameObject());
  // The monthly pass is bought through its buy button, which hides while a pass runs.
  engine::GameObject* passObject =
      shell::MakeSprite("DiamondShopItemVip", list, {0, 250, -1}, "button_store", 340, 80)->gameObject();
  DiamondShopItem* pass = AddStoreRowParts(passObject, "monthly_pass");
  shell::Hidden(passObject);
  store->vip = pass;
  TouchMessage* buyPass =
      shell::MakeTapButton("BuyButton", passObject, {110, -24, -1}, "button_buy", 90, 30, nullptr, "");
  buyPass->gameObject()->AddComponent<ui::DragScrollView>();
  SellThrough(*pass, *buyPass);
  store->yesButton = buyPass->gameObject();
  store->boughtLabel = shell::Hidden(
      shell::MakeSprite("Bought", pass->gameObject(), {110, -24, -1}, "store_bought", 90, 30)->gameObject());
  store->vipLeftDays = shell::MakeLabel("LeftDays", pass->gameObject(), {-20, -24, -1}, 16);
  // The offer-wall entries: a corner button, and a row among the packs; the settings show them. They
  // take a tap as the offer network's buttons do, which shows nothing on this platform.
  store->tapJoyObject = shell::Hidden(ShowOffersOnTap(
      shell::MakeTapButton("OfferWallButton", board, {-190, 360, -1}, "button_offerwall", 60, 60, nullptr, ""),
      DiamondShop::TapjoyPlace::DiamondShop));
  engine::GameObject* offerRow =
      ShowOffersOnTap(shell::MakeTapButton("ShopTapjoy", list, {0, 70, -1}, "store_offerwall", 420, 80, nullptr, ""),
                      DiamondShop::TapjoyPlace::DiamondShop);
  offerRow->AddComponent<ui::DragScrollView>();
  shell::MakeLabel("Text", offerRow, {0, 0, -1}, 24)
      ->SetText(Global::country == "JP" ? DiamondShop::ShopTapjoyJP.Get() : DiamondShop::ShopTapjoyEN.Get());
  store->shopTapJoyObject = shell::Hidden(offerRow);
  return store;
}

DiamondShop* BuildStore(engine::GameObject* uiRoot, Header& header) {
  DiamondShop* store = BuildStore(uiRoot);
  header.diamondShopWindow = store;
  return store;
}

LimitedDiamondSaleDialog* AttachLimitedDiamondSale(BuyCheckWindow& check, DiamondShop& store) {
  engine::GameObject* parent = check.messageWindow && check.messageWindow->window ? check.messageWindow->window.get()
                                                                                  : check.gameObject();
  // The offer's clock runs on the holder; the panel shows and hides.
  engine::GameObject* holder = shell::Place("LimitedDiamondSale", parent, {0, -200, -1});
  engine::GameObject* panel = shell::Hidden(shell::Place("Panel", holder, {}));
  shell::MakeSprite("Frame", panel, {0, 0, 1}, "window_dsale", 380, 130);
  auto* sale = holder->AddComponent<LimitedDiamondSaleDialog>();
  sale->saleObj = panel;
  sale->diamondShop = &store;
  sale->leftTimeLabel = shell::MakeLabel("LeftTime", panel, {120, 40, 0}, 20);
  // The store row: its button buys "d_sale" in the real-money store.
  DiamondShopItem* row = MakeStoreRow("DiamondShopItem", panel, {0, -10, 0}, "diamond_sale");
  row->billingControllerCustom->billingProductId = MainManager::BillingProductId::d_sale;
  sale->diamondShopItemBase = row;
  check.limitedDiamondSaleDialog = sale;
  check.diamondShopWindow = store.gameObject();
  return sale;
}

LoginBonus* BuildLoginBonus(engine::GameObject* uiRoot, bool catBonus) {
  const std::string name = catBonus ? "CatLoginBonus" : "LoginBonus";
  engine::GameObject* holder = shell::Place(name, uiRoot, {0, 0, kBonusZ});
  auto* bonus = holder->AddComponent<LoginBonus>();
  bonus->catBonusFlag = catBonus;
  bonus->dispFilter =
      shell::Hidden(shell::MakeSprite("DispFilter", holder, {0, 0, 2}, "filter_black", 480, 800)->gameObject());
  engine::GameObject* panel = shell::Hidden(shell::Place("LoginBonusPanel", holder, {}));
  bonus->loginBonusPanel = panel;
  bonus->loginBonusLogo = shell::MakeSprite("Logo", panel, {0, 250, 0}, "login_bonus_tx", 360, 90);
  MessageWindow* window = shell::MakePopup("LoginBonusWindow", panel, {0, -20, 0}, "window_login_bonus", 460, 440);
  window->closeFinishMethodList.emplace_back(holder, "FinishClose", "");
  engine::GameObject* board = shell::Panel(*window);
  bonus->messageWindow = window;
  bonus->continueLabel = shell::MakeLabel("Continue", board, {-100, 170, 0}, 20);
  bonus->totalLabel = shell::MakeLabel("Total", board, {100, 170, 0}, 20);
  bonus->itemLabel = shell::MakeLabel("Item", board, {0, -130, 0}, 22);
  shell::MakeTapButton("CloseButton", board, {0, -190, -1}, "button_ok", 140, 56, holder, "close");
  bonus->bonusParticle = shell::Hidden(shell::Place("BonusParticle", board, {}));

  engine::GameObject* cellObject = shell::Place("BonusBase", board, {0, 40, 0});
  auto* cell = cellObject->AddComponent<LoginBonusBase>();
  cell->frame = shell::MakeSprite("Frame", cellObject, {0, 0, 1}, "login_bonus_frame_1", 60, 90);
  cell->icon = shell::MakeSprite("Icon", cellObject, {0, 8, 0}, "coin", 38, 38);
  cell->icon->gameObject()->AddComponent<BreathMove>()->sclMoveRadius = {0.05f, 0.05f, 0};
  cell->plusBonus =
      shell::Hidden(shell::MakeSprite("PlusBonus", cellObject, {20, 30, -1}, "login_bonus_plus", 30, 20)->gameObject())
          ->GetComponent<ui::Sprite>();
  cell->check =
      shell::Hidden(shell::MakeSprite("Check", cellObject, {0, 0, -2}, "login_bonus_check", 50, 50)->gameObject())
          ->GetComponent<ui::Sprite>();
  cell->filter =
      shell::Hidden(shell::MakeSprite("Filter", cellObject, {0, 0, -1}, "login_bonus_filter", 60, 90)->gameObject())
          ->GetComponent<ui::Sprite>();
  cell->desLabel = shell::MakeLabel("Des", cellObject, {0, -34, -1}, 14);
  bonus->bonusBase = cell;
  bonus->offsetPos = {62, 96, 0};
  bonus->bonusTotalY = 1;
  return bonus;
}

}  // namespace shops
