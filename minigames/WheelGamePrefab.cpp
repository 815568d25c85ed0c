/*
 * Builds the wheel game's object tree under the UI root and stores its parts in one WheelGame
 * component, which is created first because the later parts are stored in it or bound to it.
 * Buttons carry the names of WheelGame methods as strings, so control comes back to the game by
 * name when a mode is bought, a ball is shot, an aid is used or the result is closed. No rules of
 * play run here: the pin and the ball are templates that the round code copies, and the hamster
 * and the wheel are borrowed from the cage.
 */
#include "minigames/WheelGamePrefab.h"

#include <string>

#include "cage/CageManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "shell/ScenePrefab.h"
#include "minigames/PrizeList.h"
#include "minigames/WheelGame.h"
#include "minigames/WheelTarget.h"
#include "shell/MessageWindow.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondButton.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {
namespace {

using ItemType = BuyDiamondButton::ItemType;

// Builds one template, used for the pin as well as the ball. The trigger radius of 17.5 is half
// the 35-wide picture, so contact begins at the drawn edge; the round code later rescales both
// from these values. The children must keep the names Ball and Needle, because Copy looks them up
// by name in each clone.
WheelTarget* Piece(engine::GameObject* parent, const std::string& name, WheelGame& game, const engine::Vector3& at) {
  engine::GameObject* object = shell::Place(name, parent, at);
  auto* piece = object->AddComponent<WheelTarget>();
  piece->wheelGame = &game;
  piece->ball = shell::MakeSprite("Ball", object, {}, "wheel_game_ball", 35, 35);
  piece->needle = shell::MakeSprite("Needle", object, {0, 40, 1}, "wheel_game_needle", 4, 60);
  // Copies inherit the hidden needle; WheelGame::Success starts it once a ball has landed.
  piece->needle->gameObject()->SetActive(false);
  piece->collider = object->AddComponent<engine::SphereCollider>();
  piece->collider->radius = 17.5f;
  piece->collider->isTrigger = true;
  return piece;
}

// The button gets no click target, so the click is left to the BuyDiamondButton added to it, whose
// list names the method on `target` to run after buying. An empty `success` leaves that list
// empty.
BuyDiamondButton* Purchase(engine::GameObject* parent, const std::string& name, const engine::Vector3& at, ItemType row,
                           engine::GameObject* target, const std::string& success) {
  engine::GameObject* object = shell::MakeButton(name, parent, at, "button_wheel_game", 120, 60, nullptr, "");
  auto* button = object->AddComponent<BuyDiamondButton>();
  button->itemType = row;
  if (!success.empty()) button->buySccessMethodList.emplace_back(target, success, "");
  return button;
}

// An aid item: its button (which asks the game first), the confirmation, the count and the price.
// The buttons stand above the cage's button row and the header's bottom row, which stay in front
// during a round, and beside the stack of balls.
void Aid(engine::GameObject* panel, WheelGame& game, bool restart) {
  // This one name drives both objects and bindings: "Slow" gives SlowButton and SlowCheckWindow,
  // and the methods ClickSlow and ClickYesSlow. Changing it would break the link to WheelGame.
  const std::string name = restart ? "ReStartOne" : "Slow";
  engine::GameObject* self = game.gameObject();
  engine::GameObject* button = shell::MakeButton(name + "Button", panel, {restart ? -95.0f : 95.0f, -190, 0},
                                                 restart ? "wheel_game_restart" : "wheel_game_slow", 120, 60, self,
                                                 "Click" + name);
  auto* row = button->AddComponent<BuyDiamondButton>();
  row->itemType = restart ? ItemType::WheelGameReStartOne : ItemType::WheelGameSlow;
  row->onClickFlag = false;  // the game checks the round and the purse first
  MessageWindow* confirm = shell::MakeClosablePopup(name + "CheckWindow", panel, {}, "window_frame", 360, 220);
  auto* check = confirm->gameObject()->AddComponent<BuyCheckWindow>();
  check->messageWindow = confirm;
  shell::MakeButton("YesButton", shell::Panel(*confirm), {0, -70, 0}, "button_ok", 120, 60, self, "ClickYes" + name);
  ui::Label* rest = shell::MakeSizedLabel("Rest", button, {30, -30, 0}, 360, 40, 16);
  engine::GameObject* price = shell::MakeSizedLabel("Price", button, {0, -40, 0}, 360, 40, 14)->gameObject();
  if (restart) {
    game.reStartOneButton = row;
    game.reStartOneIcon = button->GetComponent<ui::Sprite>();
    game.reStartOneCheckWindow = check;
    game.reStartOneRestLabel = rest;
    game.reStartOnePrice = price;
  } else {
    game.slowButton = row;
    game.slowIcon = button->GetComponent<ui::Sprite>();
    game.slowCheckWindow = check;
    game.slowRestLabel = rest;
    game.slowPrice = price;
  }
}

// The object name counts from 1 but `gameMode` from 0, so mode 0 is PrizeList1. The Prize built
// here has no picture yet and serves the strip as its pattern.
void PrizeStrip(engine::GameObject* parent, int32_t mode, float y) {
  auto* strip = shell::Place("PrizeList" + std::to_string(mode + 1), parent, {-140, y, 0})->AddComponent<PrizeList>();
  strip->gameMode = mode;
  engine::GameObject* templ = shell::Place("Prize", strip->gameObject(), {});
  auto* prize = templ->AddComponent<Prize>();
  prize->icon = shell::MakeSprite("Icon", templ, {}, "", 50, 50);
  prize->numLabel = shell::MakeSizedLabel("Num", templ, {0, -30, 0}, 360, 40, 14);
  prize->check = shell::MakeSprite("Check", templ, {15, 15, 0}, "wheel_game_check", 20, 20);
  strip->prize = prize;
}

}  // namespace

// The returned component belongs to the WheelGame object under `uiRoot`, not to the caller.
WheelGame* BuildWheelGame(engine::GameObject* uiRoot, CageManager& cage) {
  engine::GameObject* root = shell::Place("WheelGame", uiRoot, {});
  auto* game = root->AddComponent<WheelGame>();
  game->catManager = cage.catBase;
  game->wheelManager = cage.wheel;
  game->gameButton = shell::MakeButton("WheelGameButton", uiRoot, {200, -60, 0}, "button_wheel_game", 120, 60, root,
                                       "OpenMessageWindow");

  MessageWindow* modes = shell::MakeClosablePopup("ModeWindow", root, {}, "window_frame", 420, 520);
  // `rows` and `plays` are parallel and indexed by mode, so both need an entry for each of the
  // ModeCount modes, in the same order.
  const ItemType rows[] = {ItemType::WheelGameEasy, ItemType::WheelGameNormal, ItemType::WheelGameHard};
  const char* plays[] = {"PlayEasy", "PlayNormal", "PlayHard"};
  for (int32_t mode = 0; mode < WheelGame::ModeCount; ++mode) {
    // Modes lie 140 apart, at 150, 10 and -130. For mode 1 the button is at 10, its label at 50
    // and its prize strip at 0.
    const float y = 150 - 140.0f * static_cast<float>(mode);
    BuyDiamondButton* buy =
        Purchase(shell::Panel(*modes), std::string(plays[mode]) + "Button", {110, y, 0}, rows[mode], root, plays[mode]);
    buy->buySccessMethodList.emplace_back(modes->gameObject(), "Close", "");
    game->modeLabels[static_cast<size_t>(mode)] =
        shell::MakeSizedLabel("ModeLabel", shell::Panel(*modes), {-110, y + 40, 0}, 360, 40, 20);
    PrizeStrip(shell::Panel(*modes), mode, y - 10);
  }
  game->modeWindow = modes;

  engine::GameObject* panel = shell::Place("GamePanel", root, {});
  // Stays hidden until WheelGame::Play shows it; CloseResult hides it again.
  panel->SetActive(false);
  game->gamePanel = panel;
  // The shoot area covers the panel; the aid buttons and the coins lie on top of it.
  engine::GameObject* shoot = shell::MakeButton("ShootArea", panel, {0, 0, 1}, "filter_black", 120, 60, root, "Shoot");
  shoot->GetComponent<ui::Sprite>()->SetDimensions(480, 800);
  // The button was made 120 by 60, so the box has to grow along with the picture, or taps near the
  // edges would not shoot.
  shoot->GetComponent<engine::BoxCollider>()->size = {480, 800, 1};
  shoot->GetComponent<ui::Sprite>()->SetAlpha(0.01f);
  game->coinLabel = shell::MakeSizedLabel("Coin", panel, {150, 360, 0}, 360, 40, 18);
  game->lightSprite = shell::MakeSprite("Light", panel, WheelGame::WheelPos, "wheel_game_light", 300, 300);
  // The wheel's rim as the balls meet it, on the panel so that it is there only during a round.
  auto* rim = shell::Place("WheelCollider", panel, WheelGame::WheelPos)->AddComponent<engine::SphereCollider>();
  // Base radius for a full-size ball. CreateTargetPlayer remembers it and enlarges the rim when
  // the balls are drawn smaller.
  rim->radius = 100;
  rim->isTrigger = true;
  game->wheelCollider = rim;
  // The holder's origin is the wheel's centre, so turning it carries its children, the pins, round
  // the wheel at a distance of 95.
  engine::GameObject* holder = shell::Place("TargetRotation", panel, WheelGame::WheelPos);
  game->targetRotation = holder;
  game->target = Piece(holder, "Target", *game, {0, -95, 0});
  // Stock sits at the panel's origin, so the balls' local positions, counted from PlayerPosY, are
  // panel positions too.
  game->targetPlayer = Piece(shell::Place("Stock", panel, {}), "Player", *game, WheelGame::PlayerPosY);
  game->slowTimerBar = shell::MakeSprite("SlowTimer", panel, {0, -260, 0}, "wheel_game_slow_bar", 200, 16);
  game->slowTimerBar->gameObject()->SetActive(false);
  Aid(panel, *game, true);
  Aid(panel, *game, false);

  MessageWindow* result = shell::MakeClosablePopup("ResultWindow", root, {}, "window_frame", 400, 420);
  engine::GameObject* resultPanel = shell::Panel(*result);
  // Success and failure share one spot; OpenResult shows one and hides the other.
  game->successObject =
      shell::MakeSprite("Success", resultPanel, {0, 120, 0}, "wheel_game_success", 240, 60)->gameObject();
  game->failureObject =
      shell::MakeSprite("Failure", resultPanel, {0, 120, 0}, "wheel_game_failure", 240, 60)->gameObject();
  game->prizeIcon = shell::MakeSprite("PrizeIcon", resultPanel, {0, 20, 0}, "", 80, 80);
  game->prizeLabel = shell::MakeSizedLabel("PrizeLabel", resultPanel, {0, -40, 0}, 360, 40, 20);
  shell::MakeButton("OkButton", resultPanel, {0, -150, 0}, "button_ok", 120, 60, root, "CloseResult");
  game->resultWindow = result;
  return game;
}

}  // namespace minigames
