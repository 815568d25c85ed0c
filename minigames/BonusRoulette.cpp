#include "minigames/BonusRoulette.h"

#include "engine/physics/BoxCollider.h"
#include "minigames/MinigameWidgets.h"
#include "minigames/RouletteManager.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {

RouletteManager* BuildBonusRoulette(engine::GameObject* uiRoot) {
  engine::GameObject* root = Place(uiRoot, "RouletteManager");
  auto* roulette = root->AddComponent<RouletteManager>();

  engine::GameObject* button = MakeButton(uiRoot, "RouletteButton", {-200, 20, 0}, "roulette_icon", root, "TouchStart");
  roulette->rouletteButtonObject = button;
  roulette->rouletteButtonSprite = button->GetComponent<ui::Sprite>();
  roulette->rouletteButtonLabel = MakeLabel(button, "Label", {0, -40, 0}, 16);
  roulette->movieIcon = MakeSprite(button, "Movie", {24, 24, 0}, "icon_movie", 24, 24)->gameObject();

  engine::GameObject* filter = MakeSprite(root, "Fillter", {}, "fillter", 480, 800)->gameObject();
  filter->AddComponent<engine::BoxCollider>()->size = {480, 800, 1};
  filter->SetActive(false);
  roulette->fillterPanelObject = filter;
  engine::GameObject* group = Place(root, "Roulette");
  roulette->activeFalseObject = group;
  engine::GameObject* board = Place(group, "Board", {0, 40, 0});
  roulette->board = board;
  MakeSprite(board, "Disc", {}, "roulette_board", 300, 300);
  engine::GameObject* base = Place(board, "Target");
  auto* target = base->AddComponent<RouletteTarget>();
  target->frameSprite = MakeSprite(base, "Wedge", {}, "roulette_wedge", 280, 280);
  target->frameSprite->type = ui::SpriteType::Filled;
  target->frameSprite->SetDepth(20);
  target->frameSprite->SetColor({1, 0.85f, 0.6f, 1});
  engine::GameObject* item = Place(base, "Item");
  target->itemObject = item;
  target->itemSprite = MakeSprite(item, "Icon", {}, "", 40, 40);
  target->itemNum = MakeLabel(item, "Num", {0, -24, 0}, 14);
  roulette->targetBase = target;
  roulette->finger = MakeSprite(group, "Finger", roulette->finger3DPos, "roulette_finger", 40, 60)->gameObject();
  roulette->baloon = MakeSprite(group, "Baloon", roulette->baloon3DPos, "baloon", 200, 60)->gameObject();
  roulette->baloonLabel = MakeLabel(roulette->baloon.get(), "Label", {}, 18);
  engine::GameObject* start = MakeButton(group, "StartButton", {0, -320, 0}, "button_start", root, "CatStart");
  roulette->startButtonCollider = start->GetComponent<engine::BoxCollider>();
  MakeButton(group, "ViewButton", {180, -320, 0}, "button_view", root, "Change3D");
  group->SetActive(false);

  roulette->loginWindow = MakeWindow(root, "LoginWindow", 400, 240);
  roulette->rewardsuccessWindow = MakeWindow(root, "RewardSuccessWindow", 400, 240);
  roulette->rewardsuccessWindow->SetText("");
  MessageWindow* prize = MakeWindow(root, "GetItemWindow", 400, 300);
  roulette->getItemWindow = prize;
  roulette->getItemSprite = MakeSprite(prize->gameObject(), "Icon", {0, 30, 0}, "", 80, 80);
  roulette->getItemNumLabel = MakeLabel(prize->gameObject(), "Num", {0, -30, 0}, 22);
  MakeButton(prize->gameObject(), "OkButton", {0, -100, 0}, "button_ok", root, "EndAnime")
      ->GetComponent<ui::Button>()
      ->onClick.Add(prize->gameObject(), "Close");
  return roulette;
}

}  // namespace minigames
