// The timed sale of the hub scenes: the sale button with the time left, the sale window with the
// prices, the bundle's three slots and the buy button, and the "bought" window.

#include "map/MapSceneParts.h"
#include "playerdata/DiamondShop.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/SaleManager.h"
#include "shops/ShopPrefabs.h"

namespace shopprefabs {

SaleManager* BuildSale(engine::GameObject* uiRoot, BuyDiamondWindow& purchase, DiamondShop& store) {
  engine::GameObject* holder = mapscene::Place("SaleManager", uiRoot, {});
  auto* sale = holder->AddComponent<SaleManager>();
  sale->buyDiamondWindow = &purchase;
  sale->diamondShop = &store;
  auto* granter = holder->AddComponent<BuyDiamondButton>();
  granter->onClickFlag = false;
  sale->buyDiamondButtonDummy = granter;

  TouchMessage* button = mapscene::MakeButton("SaleButton", uiRoot, {205, 240, -1}, "button_sale", 64, 64, holder, "OpenSale");
  sale->saleButton = mapscene::Hidden(button->gameObject());
  sale->restTimeButtonLabel = mapscene::MakeLabel("RestTime", button->gameObject(), {0, -36, -1}, 14);

  MessageWindow* window = mapscene::MakeWindow("SaleWindow", uiRoot, {0, 0, -7}, "window_sale", 440, 640);
  engine::GameObject* panel = mapscene::Panel(*window);
  sale->messageWindow = window;
  mapscene::MakeButton("CloseButton", panel, {190, 290, -1}, "button_close", 60, 60, window->gameObject(), "Close");
  sale->titleLabel = mapscene::MakeLabel("Title", panel, {0, 260, 0}, 24);
  for (int slot = 0; slot < 3; ++slot) {
    const float x = -130.0f + 130.0f * static_cast<float>(slot);
    const std::string n = std::to_string(slot + 1);
    sale->spriteList.emplace_back(mapscene::MakeSprite("Item" + n, panel, {x, 140, 0}, "", 80, 80));
    sale->nameList.emplace_back(mapscene::MakeLabel("Name" + n, panel, {x, 80, 0}, 16));
    sale->numList.emplace_back(mapscene::MakeLabel("Num" + n, panel, {x, 56, 0}, 16));
  }
  engine::GameObject* price = mapscene::Place("PriceObject", panel, {0, -40, 0});
  sale->priceObject = price;
  mapscene::MakeSprite("Diamond", price, {-150, 0, 0}, "diamond", 36, 36);
  sale->beforeLabel = mapscene::MakeLabel("Before", price, {-80, 0, 0}, 22);
  sale->afterLabel = mapscene::MakeLabel("After", price, {60, 0, 0}, 28);
  sale->offLabel = mapscene::MakeLabel("Off", panel, {140, 200, -1}, 22);
  engine::GameObject* purchaseObject = mapscene::Hidden(mapscene::Place("PurchaseObject", panel, {0, -40, 0}));
  sale->purchaseObject = purchaseObject;
  sale->diamondSprite = mapscene::MakeSprite("DiamondSprite", purchaseObject, {-150, 0, 0}, "", 60, 60);
  sale->description = mapscene::MakeLabel("Description", purchaseObject, {20, 24, 0}, 16);
  sale->diamondNum = mapscene::MakeLabel("DiamondNum", purchaseObject, {-60, -20, 0}, 18);
  engine::GameObject* time = mapscene::Place("TimeObject", panel, {0, -120, 0});
  sale->timeObject = time;
  sale->restTimeLabel = mapscene::MakeLabel("RestTime", time, {}, 20);
  sale->dateLabel = mapscene::Place("DateLabel", time, {0, -24, 0});
  TouchMessage* buy = mapscene::MakeButton("BuyButton", panel, {0, -220, -1}, "button_buy", 200, 70, holder, "Buy");
  sale->diamondPrice = mapscene::MakeLabel("Price", buy->gameObject(), {0, 0, -1}, 20);

  MessageWindow* success = mapscene::MakeWindow("SaleSuccessWindow", uiRoot, {0, 0, -8}, "window_message", 360, 220);
  sale->successWindow = success;
  sale->successTitleLabel = mapscene::MakeLabel("Title", mapscene::Panel(*success), {0, 40, 0}, 22);
  mapscene::MakeButton("OkButton", mapscene::Panel(*success), {0, -60, -1}, "button_ok", 120, 50, success->gameObject(), "Close");
  return sale;
}

}  // namespace shopprefabs
