// The not-enough dialog as the hub scenes and the coin shop hold it: the currency's icon and
// caption, the shop button and a close button in the window's corner.

#include "shell/ScenePrefab.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/ShopPrefabs.h"

namespace shops {

BuyCheckWindow* BuildNotEnoughDialog(engine::GameObject* parent, engine::Vector3 position) {
  MessageWindow* popup = shell::MakePopup("BuyCheckWindow", parent, position, "window_check", 400, 320);
  engine::GameObject* panel = shell::Panel(*popup);
  auto* check = popup->gameObject()->AddComponent<BuyCheckWindow>();
  check->messageWindow = popup;
  check->sprite = shell::MakeSprite("Currency", panel, {0, 80, 0}, "diamond", 60, 60);
  check->label = shell::MakeLabel("Text", panel, {0, 0, 0}, 20);
  check->yesButton = shell::MakeTapButton("Shop", panel, {-80, -110, 0}, "button_shop", 150, 60, popup->gameObject(),
                                          "ClickCheckWindow")
                         ->gameObject();
  // The shop button moves to the middle for diamonds and to the left for coins: the close button
  // keeps to the window's corner, clear of it either way.
  shell::MakeTapButton("Close", panel, {165, 125, 0}, "button_close", 60, 60, popup->gameObject(), "Close");
  return check;
}

}  // namespace shops
