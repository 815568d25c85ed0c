/*
 * Steps the game until the network is quiet, then taps shut each board whose panel is showing, one
 * after another.
 */
#include "tests/support/LoginBonusClose.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "shops/LoginBonus.h"

namespace testsupport {

bool CloseLoginBonusBoards(GameRun& game) {
  if (!game.StepUntilNetworkQuiet()) return false;
  for (LoginBonus* board : engine::FindObjectsOfType<LoginBonus>()) {
    if (!board->loginBonusPanel || !board->loginBonusPanel->activeSelf()) continue;
    MessageWindow* window = board->messageWindow.get();
    // The window reports itself open before its tween ends, so the tap waits a further 40 frames
    // for the button to settle.
    if (window == nullptr || !game.StepUntil([&] { return window->openFlag(); }, 240)) return false;
    game.Step(40);  // the opening tween
    engine::GameObject* ok = window->window ? window->window->FindChild("CloseButton") : nullptr;
    if (ok == nullptr || !game.TapObject(*ok)) return false;
    if (!game.StepUntil([&] { return !board->loginBonusPanel->activeSelf(); }, 120)) return false;
  }
  return true;
}

}  // namespace testsupport
