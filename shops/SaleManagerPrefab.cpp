// The timed sale of the hub scenes: the sale button with the time left, the sale window with the
// prices, the bundle's three slots and the buy button, and the "bought" window.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// SaleManager: messageWindow, successWindow, saleButton, restTimeButtonLabel, buyDiamondWindow,
// buyDiamondButtonDummy, titleLabel, spriteList, nameList, numList.

#include "shell/ScenePrefab.h"
#include "playerdata/DiamondShop.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/SaleManager.h"
#include "shops/ShopPrefabs.h"

namespace shops {

// Builds the objects under uiRoot and hands them to one SaleManager on the holder object. Only the
// addresses of purchase and store are kept, so the caller has to build both first. The sale's own
// buttons carry no logic: each sends a method name to an object, the holder for the sale's actions
// and a window for "Close".
SaleManager* BuildSale(engine::GameObject* uiRoot, BuyDiamondWindow& purchase, DiamondShop& store) {
  engine::GameObject* holder = shell::Place("SaleManager", uiRoot, {});
  auto* sale = holder->AddComponent<SaleManager>();
  sale->buyDiamondWindow = &purchase;
  sale->diamondShop = &store;
  auto* granter = holder->AddComponent<BuyDiamondButton>();
  granter->onClickFlag = false;
  sale->buyDiamondButtonDummy = granter;

  // The tap reaches SaleManager by the name "OpenSale", as the buy button's does by "Buy", so
  // renaming either method means changing its string here too.
  TouchMessage* button = shell::MakeTapButton("SaleButton", uiRoot, {shell::HubSideX(64), 240, -1}, "button_sale", 64,
                                              64, holder, "OpenSale");
  sale->saleButton = shell::Hidden(button->gameObject());
  sale->restTimeButtonLabel = shell::MakeLabel("RestTime", button->gameObject(), {0, -36, -1}, 14);

  MessageWindow* window = shell::MakePopup("SaleWindow", uiRoot, {0, 0, -7}, "window_sale", 440, 640);
  engine::GameObject* panel = shell::Panel(*window);
  sale->messageWindow = window;
  shell::MakeTapButton("CloseButton", panel, {190, 290, -1}, "button_close", 60, 60, window->gameObject(), "Close");
  sale->titleLabel = shell::MakeLabel("Title", panel, {0, 260, 0}, 24);
  // The three lists run in parallel: index n of spriteList, nameList and numList is the same slot.
  // Slot 0 gives x = -130 and the names Item1, Name1 and Num1; slots 1 and 2 stand at 0 and 130.
  for (int slot = 0; slot < 3; ++slot) {
    const float x = -130.0f + 130.0f * static_cast<float>(slot);
    const std::string n = std::to_string(slot + 1);
    sale->spriteList.emplace_back(shell::MakeSprite("Item" + n, panel, {x, 140, 0}, "", 80, 80));
    sale->nameList.emplace_back(shell::MakeLabel("Name" + n, panel, {x, 80, 0}, 16));
    sale->numList.emplace_back(shell::MakeLabel("Num" + n, panel, {x, 56, 0}, 16));
  }
  engine::GameObject* price = shell::Place("PriceObject", panel, {0, -40, 0});
  sale->priceObject = price;
  shell::MakeSprite("Diamond", price, {-150, 0, 0}, "diamond", 36, 36);
  sale->beforeLabel = shell::MakeLabel("Before", price, {-80, 0, 0}, 22);
  sale->afterLabel = shell::MakeLabel("After", price, {60, 0, 0}, 28);
  // Hangs from the panel, not from PriceObject, so hiding the prices leaves it alone.
  sale->offLabel = shell::MakeLabel("Off", panel, {140, 200, -1}, 22);
  // Shares its position with PriceObject, so showing both at once would draw them over each other;
  // this one starts hidden.
  engine::GameObject* purchaseObject = shell::Hidden(shell::Place("PurchaseObject", panel, {0, -40, 0}));
  sale->purchaseObject = purchaseObject;
  sale->diamondSprite = shell::MakeSprite("DiamondSprite", purchaseObject, {-150, 0, 0}, "", 60, 60);
  sale->description = shell::MakeLabel("Description", purchaseObject, {20, 24, 0}, 16);
  sale->diamondNum = shell::MakeLabel("DiamondNum", purchaseObject, {-60, -20, 0}, 18);
  // Parent of both the time left and DateLabel, so switching it off hides the two together.
  engine::GameObject* time = shell::Place("TimeObject", panel, {0, -120, 0});
  sale->timeObject = time;
  sale->restTimeLabel = shell::MakeLabel("RestTime", time, {}, 20);
  sale->dateLabel = shell::Place("DateLabel", time, {0, -24, 0});
  TouchMessage* buy = shell::MakeTapButton("BuyButton", panel, {0, -220, -1}, "button_buy", 200, 70, holder, "Buy");
  sale->diamondPrice = shell::MakeLabel("Price", buy->gameObject(), {0, 0, -1}, 20);

  // One unit nearer than the sale window's z of -7, since a lower z stands in front, so it covers
  // that window if both are open.
  MessageWindow* success = shell::MakePopup("SaleSuccessWindow", uiRoot, {0, 0, -8}, "window_message", 360, 220);
  sale->successWindow = success;
  sale->successTitleLabel = shell::MakeLabel("Title", shell::Panel(*success), {0, 40, 0}, 22);
  shell::MakeTapButton("OkButton", shell::Panel(*success), {0, -60, -1}, "button_ok", 120, 50, success->gameObject(),
                       "Close");
  return sale;
}

}  // namespace shops
