/*
 * Assembles the wheel's scene objects with the minigame widget helpers and stores them in the
 * board's fields, which RouletteBoard then drives. No mascot is set here; the board tests
 * catIconSprite before each use, so it spins without one.
 */
#include "minigames/RouletteBoardScreen.h"

#include "engine/physics/BoxCollider.h"
#include "minigames/MinigameWidgets.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {

void BuildRouletteBoard(RouletteBoard& board, engine::GameObject* root) {
  // The filter holds every tap behind the board; the board's own buttons lie above it.
  ui::Sprite* filterSprite = MakeSprite(root, "Fillter", {}, "fillter", 480, 800);
  filterSprite->SetDepth(-50);
  engine::GameObject* filter = filterSprite->gameObject();
  filter->AddComponent<engine::BoxCollider>()->size = {480, 800, 1};
  // Filter and group both start inactive; OpenBoard switches them on and EndFinish off again.
  filter->SetActive(false);
  board.fillterPanelObject = filter;
  engine::GameObject* group = Place(root, "Roulette");
  board.activeFalseObject = group;
  engine::GameObject* disc = Place(group, "Board", {0, 40, 0});
  board.board = disc;
  MakeSprite(disc, "Disc", {}, "roulette_board", 300, 300);
  engine::GameObject* base = Place(disc, "Target");
  // CreateTarget looks this component up on every copy, so it must sit on the template object
  // itself, with its sprite, item and label fields filled.
  auto* target = base->AddComponent<RouletteTarget>();
  target->frameSprite = MakeSprite(base, "Wedge", {}, "roulette_wedge", 280, 280);
  target->frameSprite->type = ui::SpriteType::Filled;
  target->frameSprite->SetDepth(20);
  // Even segments keep this tint; CreateTarget turns the odd ones white, so neighbours stand
  // apart.
  target->frameSprite->SetColor({1, 0.85f, 0.6f, 1});
  engine::GameObject* item = Place(base, "Item");
  target->itemObject = item;
  target->itemSprite = MakeSprite(item, "Icon", {}, "", 40, 40);
  target->itemNum = MakeLabel(item, "Num", {0, -24, 0}, 14);
  board.targetBase = target;
  board.finger = MakeSprite(group, "Finger", board.finger3DPos, "roulette_finger", 40, 60)->gameObject();
  board.baloon = MakeSprite(group, "Baloon", board.baloon3DPos, "baloon", 200, 60)->gameObject();
  board.baloonLabel = MakeLabel(board.baloon.get(), "Label", {}, 18);
  engine::GameObject* start = MakeButton(group, "StartButton", {0, -320, 0}, "button_start", root, "CatStart");
  board.startButtonCollider = start->GetComponent<engine::BoxCollider>();
  // Raised above the wedges, whose depths run downward from 20.
  start->GetComponent<ui::Sprite>()->SetDepth(50);
  MakeButton(group, "ViewButton", {180, -320, 0}, "button_view", root, "Change3D")
      ->GetComponent<ui::Sprite>()
      ->SetDepth(50);
  group->SetActive(false);

  board.getItemWindow = MakeWindow(root, "GetItemWindow", 400, 300);
  // The window's own object is the parent of the prize widgets and also the receiver of Close
  // below.
  engine::GameObject* prize = board.getItemWindow->gameObject();
  board.getItemSprite = MakeSprite(prize, "Icon", {0, 30, 0}, "", 80, 80);
  board.getItemNumLabel = MakeLabel(prize, "Num", {0, -30, 0}, 22);
  MakeButton(prize, "OkButton", {0, -100, 0}, "button_ok", root, "EndAnime")
      ->GetComponent<ui::Button>()
      ->onClick.Add(prize, "Close");
}

}  // namespace minigames
