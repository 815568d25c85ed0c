#include "minigames/BonusRoulette.h"

#include "minigames/MinigameWidgets.h"
#include "minigames/RouletteBoardScreen.h"
#include "minigames/RouletteManager.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {

RouletteManager* BuildBonusRoulette(engine::GameObject* uiRoot) {
  engine::GameObject* root = Place(uiRoot, "RouletteManager");
  auto* roulette = root->AddComponent<RouletteManager>();

  engine::GameObject* button = MakeButton(uiRoot, "RouletteButton", {-200, -115, 0}, "roulette_icon", root, "TouchStart");
  roulette->rouletteButtonObject = button;
  roulette->rouletteButtonSprite = button->GetComponent<ui::Sprite>();
  roulette->rouletteButtonLabel = MakeLabel(button, "Label", {0, -40, 0}, 16);
  roulette->movieIcon = MakeSprite(button, "Movie", {24, 24, 0}, "icon_movie", 24, 24)->gameObject();

  BuildRouletteBoard(*roulette, root);
  roulette->loginWindow = MakeWindow(root, "LoginWindow", 400, 240);
  roulette->rewardsuccessWindow = MakeWindow(root, "RewardSuccessWindow", 400, 240);
  roulette->rewardsuccessWindow->SetText("");
  return roulette;
}

}  // namespace minigames
