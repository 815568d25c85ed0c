/*
 * Sets up the wheel game's screen from the minigame widget helpers and hands the finished
 * WheelGame back. The component comes first, then the mode window, the round's panel and the
 * result window, each stored in it so the round code can show, hide and fill them. Clicks reach
 * the game through method names given as strings, while mode purchases go through BuyDiamondButton
 * and its list of methods to run. The pin and ball made here are patterns for copying, not the
 * pieces that are played with.
 */
#include "minigames/WheelGameScreen.h"

#include <string>

#include "cage/CageManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/MinigameWidgets.h"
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

WheelTarget* Piece(engine::GameObject* parent, const std::string& name, WheelGame& game, const engine::Vector3& at) {
  engine::GameObject* object = Place(parent, name, at);
  auto* piece = object->AddComponent<WheelTarget>();
  piece->wheelGame = &game;
  piece->ball = MakeSprite(object, "Ball", {}, "wheel_game_ball", 35, 35);
  piece->needle = MakeSprite(object, "Needle", {0, 40, 1}, "wheel_game_needle", 4, 60);
  piece->needle->gameObject()->SetActive(false);
  piece->collider = object->AddComponent<engine::SphereCollider>();
  piece->collider->radius = 17.5f;
  piece->collider->isTrigger = true;
  return piece;
}

// A purchase button with no direct click method: what follows the purchase is listed in
// `buySccessMethodList`, and an empty `success` adds nothing there.
BuyDiamondButton* Purchase(engine::GameObject* parent, const std::string& name, const engine::Vector3& at, ItemType row,
                           engine::GameObject* target, const std::string& success) {
  engine::GameObject* object = MakeButton(parent, name, at, "button_wheel_game", nullptr, "");
  auto* button = object->AddComponent<BuyDiamondButton>();
  button->itemType = row;
  if (!success.empty()) button->buySccessMethodList.emplace_back(target, success, "");
  return button;
}

// An aid item: its button (which asks the game first), the confirmation, the count and the price.
void Aid(engine::GameObject* panel, WheelGame& game, bool restart) {
  // Object names and method names are both formed from this string, so "ReStartOne" must match
  // ClickReStartOne and ClickYesReStartOne in WheelGame.
  const std::string name = restart ? "ReStartOne" : "Slow";
  engine::GameObject* self = game.gameObject();
  engine::GameObject* button = MakeButton(panel, name + "Button", {restart ? -150.0f : 150.0f, -320, 0},
                                          restart ? "wheel_game_restart" : "wheel_game_slow", self, "Click" + name);
  auto* row = button->AddComponent<BuyDiamondButton>();
  row->itemType = restart ? ItemType::WheelGameReStartOne : ItemType::WheelGameSlow;
  row->onClickFlag = false;  // the game checks the round and the purse first
  MessageWindow* confirm = MakeWindow(panel, name + "CheckWindow", 360, 220);
  auto* check = confirm->gameObject()->AddComponent<BuyCheckWindow>();
  check->messageWindow = confirm;
  MakeButton(confirm->gameObject(), "YesButton", {0, -70, 0}, "button_ok", self, "ClickYes" + name);
  ui::Label* rest = MakeLabel(button, "Rest", {30, -30, 0}, 16);
  engine::GameObject* price = MakeLabel(button, "Price", {0, -40, 0}, 14)->gameObject();
  // Both aids are built alike, but each fills its own set of fields, so the game can update their
  // counts and prices separately.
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

// `mode` is zero-based and is stored that way, while the name is one higher: mode 2 is called
// PrizeList3.
void PrizeStrip(engine::GameObject* parent, int32_t mode, float y) {
  auto* strip = Place(parent, "PrizeList" + std::to_string(mode + 1), {-140, y, 0})->AddComponent<PrizeList>();
  strip->gameMode = mode;
  engine::GameObject* templ = Place(strip->gameObject(), "Prize", {});
  auto* prize = templ->AddComponent<Prize>();
  prize->icon = MakeSprite(templ, "Icon", {}, "", 50, 50);
  prize->numLabel = MakeLabel(templ, "Num", {0, -30, 0}, 14);
  prize->check = MakeSprite(templ, "Check", {15, 15, 0}, "wheel_game_check", 20, 20);
  strip->prize = prize;
}

}  // namespace

// The cage must already have its hamster and wheel, because their references are taken over here
// once.
WheelGame* BuildWheelGame(engine::GameObject* uiRoot, CageManager& cage) {
  engine::GameObject* root = Place(uiRoot, "WheelGame");
  auto* game = root->AddComponent<WheelGame>();
  game->catManager = cage.catBase;
  game->wheelManager = cage.wheel;
  game->gameButton =
      MakeButton(uiRoot, "WheelGameButton", {200, -60, 0}, "button_wheel_game", root, "OpenMessageWindow");

  MessageWindow* modes = MakeWindow(root, "ModeWindow", 420, 520);
  // Both arrays are read with the same index, so a new mode needs an entry in each, at the same
  // place.
  const ItemType rows[] = {ItemType::WheelGameEasy, ItemType::WheelGameNormal, ItemType::WheelGameHard};
  const char* plays[] = {"PlayEasy", "PlayNormal", "PlayHard"};
  for (int32_t mode = 0; mode < WheelGame::ModeCount; ++mode) {
    // Each mode takes a band 140 high: mode 2 has its button at -130, its label at -90 and its
    // strip at -140.
    const float y = 150 - 140.0f * static_cast<float>(mode);
    BuyDiamondButton* buy =
        Purchase(modes->gameObject(), std::string(plays[mode]) + "Button", {110, y, 0}, rows[mode], root, plays[mode]);
    // Each mode's list thus holds the play method on the game first and the mode window's Close
    // second.
    buy->buySccessMethodList.emplace_back(modes->gameObject(), "Close", "");
    game->modeLabels[static_cast<size_t>(mode)] = MakeLabel(modes->gameObject(), "ModeLabel", {-110, y + 40, 0}, 20);
    PrizeStrip(modes->gameObject(), mode, y - 10);
  }
  game->modeWindow = modes;

  engine::GameObject* panel = Place(root, "GamePanel");
  // The panel starts hidden, and with it the rim, pins and shoot area, until Play switches it on.
  panel->SetActive(false);
  game->gamePanel = panel;
  // The shoot area covers the panel; the aid buttons and the coins lie on top of it.
  engine::GameObject* shoot = MakeButton(panel, "ShootArea", {0, 0, 1}, "filter_black", root, "Shoot");
  // Picture and box are sized separately, so both must be set to cover the panel. The alpha of
  // 0.01 then keeps the wheel visible through it.
  shoot->GetComponent<ui::Sprite>()->SetDimensions(480, 800);
  shoot->GetComponent<engine::BoxCollider>()->size = {480, 800, 1};
  shoot->GetComponent<ui::Sprite>()->SetAlpha(0.01f);
  game->coinLabel = MakeLabel(panel, "Coin", {150, 360, 0}, 18);
  game->lightSprite = MakeSprite(panel, "Light", WheelGame::WheelPos, "wheel_game_light", 300, 300);
  // The wheel's rim as the balls meet it, on the panel so that it is there only during a round.
  auto* rim = Place(panel, "WheelCollider", WheelGame::WheelPos)->AddComponent<engine::SphereCollider>();
  rim->radius = 100;
  rim->isTrigger = true;
  game->wheelCollider = rim;
  // Pins hang under this holder at the wheel's centre, so one rotation moves them all, and balls
  // that land are moved under it as well.
  engine::GameObject* holder = Place(panel, "TargetRotation", WheelGame::WheelPos);
  game->targetRotation = holder;
  game->target = Piece(holder, "Target", *game, {0, -95, 0});
  // Stock has no offset of its own, which lets the round code place the balls with PlayerPosY
  // directly.
  game->targetPlayer = Piece(Place(panel, "Stock"), "Player", *game, WheelGame::PlayerPosY);
  game->slowTimerBar = MakeSprite(panel, "SlowTimer", {0, -260, 0}, "wheel_game_slow_bar", 200, 16);
  game->slowTimerBar->gameObject()->SetActive(false);
  Aid(panel, *game, true);
  Aid(panel, *game, false);

  MessageWindow* result = MakeWindow(root, "ResultWindow", 400, 420);
  engine::GameObject* resultPanel = result->gameObject();
  game->successObject = MakeSprite(resultPanel, "Success", {0, 120, 0}, "wheel_game_success", 240, 60)->gameObject();
  game->failureObject = MakeSprite(resultPanel, "Failure", {0, 120, 0}, "wheel_game_failure", 240, 60)->gameObject();
  // Picture and text stay blank until OpenResult has drawn a prize.
  game->prizeIcon = MakeSprite(resultPanel, "PrizeIcon", {0, 20, 0}, "", 80, 80);
  game->prizeLabel = MakeLabel(resultPanel, "PrizeLabel", {0, -40, 0}, 20);
  MakeButton(resultPanel, "OkButton", {0, -150, 0}, "button_ok", root, "CloseResult");
  game->resultWindow = result;
  return game;
}

}  // namespace minigames
