#include "app/LoginBonusStep.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "shell/MessageWindow.h"
#include "shops/LoginBonus.h"
#include "tween/Tween.h"

namespace app {

void LoginBonusStep(AutoPlayer::Hands& hands) {
  for (LoginBonus* board : engine::FindObjectsOfType<LoginBonus>()) {
    if (!board->loginBonusPanel || !board->loginBonusPanel->activeSelf()) continue;
    MessageWindow* window = board->messageWindow.get();
    if (window == nullptr || window->window == nullptr) continue;
    // Until the board's window has opened and its tween ended, the player only waits.
    if (!window->openFlag() || tween::Tween::IsTweening(window->window.get())) {
      hands.Wait(1);
      return;
    }
    engine::GameObject* close = window->window->FindChild("CloseButton");
    if (close == nullptr || !close->activeInHierarchy()) continue;
    hands.Report("login bonus board closed");
    hands.TapObject(*close);
    hands.Wait(40);  // the closing tween
    return;
  }
}

}  // namespace app
