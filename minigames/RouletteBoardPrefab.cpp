// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// RouletteBoard: board, finger, targetBase, baloon, baloonLabel, activeFalseObject,
// fillterPanelObject, loginWindow, getItemWindow, getItemSprite, getItemNumLabel,
// getItemWindowfirst; optional catIconSprite, startButtonCollider.

#include "minigames/RouletteBoardPrefab.h"

#include "engine/physics/BoxCollider.h"
#include "shell/ScenePrefab.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {

// Builds the objects and wires them into the board's fields. The buttons send CatStart, Change3D
// and EndAnime to root, so root has to carry the roulette component that answers them.
void BuildRouletteBoard(RouletteBoard& board, engine::GameObject* root) {
  // The filter holds every tap behind the board; the board's own buttons lie above it.
  ui::Sprite* filterSprite = shell::MakeSprite("Fillter", root, {}, "fillter", 480, 800);
  filterSprite->SetDepth(-50);
  engine::GameObject* filter = filterSprite->gameObject();
  filter->AddComponent<engine::BoxCollider>()->size = {480, 800, 1};
  filter->SetActive(false);
  board.fillterPanelObject = filter;
  engine::GameObject* group = shell::Place("Roulette", root, {});
  board.activeFalseObject = group;
  engine::GameObject* disc = shell::Place("Board", group, {0, 40, 0});
  board.board = disc;
  shell::MakeSprite("Disc", disc, {}, "roulette_board", 300, 300);
  // The template hangs under the disc because CreateTarget adds its copies to the same parent;
  // that is what makes the wedges turn with the board.
  engine::GameObject* base = shell::Place("Target", disc, {});
  auto* target = base->AddComponent<RouletteTarget>();
  target->frameSprite = shell::MakeSprite("Wedge", base, {}, "roulette_wedge", 280, 280);
  // The filled type is what lets SetFillAmount cut the sprite to a wedge.
  target->frameSprite->type = ui::SpriteType::Filled;
  // Copies count down from here: 19 for the first segment, 18 for the second, and so on.
  target->frameSprite->SetDepth(20);
  target->frameSprite->SetColor({1, 0.85f, 0.6f, 1});
  // Icon and number share this holder, so placing or enlarging a segment's item moves both
  // together.
  engine::GameObject* item = shell::Place("Item", base, {});
  target->itemObject = item;
  target->itemSprite = shell::MakeSprite("Icon", item, {}, "", 40, 40);
  target->itemNum = shell::MakeSizedLabel("Num", item, {0, -24, 0}, 360, 40, 14);
  board.targetBase = target;
  // Pointer and balloon belong to the group, not the disc, and so stay put during a spin.
  board.finger = shell::MakeSprite("Finger", group, board.finger3DPos, "roulette_finger", 40, 60)->gameObject();
  board.baloon = shell::MakeSprite("Baloon", group, board.baloon3DPos, "baloon", 200, 60)->gameObject();
  board.baloonLabel = shell::MakeSizedLabel("Label", board.baloon.get(), {}, 360, 40, 18);
  engine::GameObject* start =
      shell::MakeButton("StartButton", group, {0, -320, 0}, "button_start", 120, 60, root, "CatStart");
  // Kept so that ShowStartArea can close the button to taps while no spin may start.
  board.startButtonCollider = start->GetComponent<engine::BoxCollider>();
  start->GetComponent<ui::Sprite>()->SetDepth(50);
  shell::MakeButton("ViewButton", group, {180, -320, 0}, "button_view", 120, 60, root, "Change3D")
      ->GetComponent<ui::Sprite>()
      ->SetDepth(50);
  // Stays hidden until OpenBoard shows it.
  group->SetActive(false);

  // Placed under root, outside the group that EndAnime squashes.
  board.getItemWindow = shell::MakeClosablePopup("GetItemWindow", root, {}, "window_frame", 400, 300);
  engine::GameObject* prize = shell::Panel(*board.getItemWindow);
  board.getItemSprite = shell::MakeSprite("Icon", prize, {0, 30, 0}, "", 80, 80);
  board.getItemNumLabel = shell::MakeSizedLabel("Num", prize, {0, -30, 0}, 360, 40, 22);
  // One press does two things: root starts the close animation and the window closes itself.
  shell::MakeButton("OkButton", prize, {0, -100, 0}, "button_ok", 120, 60, root, "EndAnime")
      ->GetComponent<ui::Button>()
      ->onClick.Add(board.getItemWindow->gameObject(), "Close");
}

}  // namespace minigames
