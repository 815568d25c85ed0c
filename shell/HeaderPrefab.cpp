// The header bar as the hub scenes place it: a strip along the top of a 480 × 800 screen with the
// lives and their timer on the left, diamonds and coins in the middle, the hamster count on the
// right, the sale badges beside their counts and the starter-pack offer's button and window; below
// it the buttons of the shops, the scene move, the events (on the map a ring of the weekly-event,
// difficult-world and battle-event buttons), help and achievements, the cage's own buttons and
// the level-shortage message, and the gear that opens the settings window. The windows of other screens (shops, event windows, the
// out-of-lives window) are bound by the hub scene that holds them.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list): Header:
// every field its entry lists (the bar's counts, buttons, shop and event windows, ranking
// managers).

#include <string>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/Debug.h"
#include "shell/AndroidBackButtonCustom.h"
#include "shell/CircleRotationItem.h"
#include "shell/Header.h"
#include "shell/ScenePrefab.h"
#include "shell/ButtonTapAnimation.h"
#include "shell/Setting.h"
#include "shops/BuyDiamondWindow.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

namespace shell {
namespace {

constexpr float kBarY = 366;  // the bar's height above the screen centre
// The bar's buttons along the view's sides.
constexpr float kSideX = shell::HubSideX(64);

// The bar's buttons are 64 × 64 sprites whose taps go to the bar.
constexpr int kBarButtonSize = 64;

// Gives `button` the squeeze it plays when tapped, as every button of the bar does.
engine::GameObject* BounceOnTap(engine::GameObject* button) {
  button->AddComponent<ButtonTapAnimation>()->OnValidate();
  return button;
}

// Leaves `button`'s screen to the hub scene that holds it: until the scene binds it, a tap logs
// one line.
engine::GameObject* LogTapsUntilBound(engine::GameObject* button) {
  button->GetComponent<ui::Button>()->onClick.Add(
      [name = button->name()] { Debug::Log("Header: " + name + " has no screen in this scene"); });
  return button;
}

void BuildLives(Header& header, engine::GameObject* bar) {
  engine::GameObject* lives = shell::Place("Lives", bar, {-190, 0, 0});
  shell::MakeSprite("HeartIcon", lives, {-20, 0, 0}, "header_heart", 40, 40);
  header.heartLabel = shell::MakeLabel("HeartNum", lives, {-20, 0, 0}, 20);
  header.timerLabel = shell::MakeLabel("Timer", lives, {30, 0, 0}, 18);
  header.lifeSaleAnimation =
      shell::Hidden(shell::MakeSprite("LifeSale", lives, {-20, 24, 0}, "header_sale", 36, 18)->gameObject());
}

void BuildDiamonds(Header& header, engine::GameObject* bar) {
  engine::GameObject* diamonds = shell::Place("Diamonds", bar, {-40, 0, 0});
  shell::MakeSprite("DiamondIcon", diamonds, {-40, 0, 0}, "header_diamond", 36, 36);
  header.diamondNum = shell::MakeLabel("DiamondNum", diamonds, {10, 0, 0});
  header.diamondNumDummy = shell::MakeLabel("DiamondNumDummy", diamonds, {10, 0, 0});
  shell::Hidden(header.diamondNumDummy->gameObject());
  header.saleSprite = shell::MakeSprite("DiamondSale", diamonds, {-40, 24, 0}, "header_sale", 36, 18);
  shell::Hidden(header.saleSprite->gameObject());
  header.saleAnimation = shell::Hidden(shell::Place("DiamondSaleAnimation", diamonds, {-40, 24, 0}));
}

void BuildCoins(Header& header, engine::GameObject* bar) {
  engine::GameObject* coins = shell::Place("Coins", bar, {80, 0, 0});
  shell::MakeSprite("CoinIcon", coins, {-40, 0, 0}, "header_coin", 36, 36);
  header.coinNum = shell::MakeLabel("CoinNum", coins, {10, 0, 0});
  header.coinSaleSprite = shell::MakeSprite("CoinSale", coins, {-40, 24, 0}, "header_sale", 36, 18);
  shell::Hidden(header.coinSaleSprite->gameObject());
  header.coinSaleAnimation = shell::Hidden(shell::Place("CoinSaleAnimation", coins, {-40, 24, 0}));
}

void BuildHamsters(Header& header, engine::GameObject* bar) {
  engine::GameObject* hamsters = shell::Place("Hamsters", bar, {190, 0, 0});
  shell::MakeSprite("HamsterIcon", hamsters, {-30, 0, 0}, "header_hamster", 36, 36);
  header.catNum = shell::MakeLabel("CatNum", hamsters, {15, 0, 0});
  header.catNewAnimation =
      shell::Hidden(shell::MakeSprite("CatNew", hamsters, {-30, 24, 0}, "header_new", 36, 18)->gameObject());
}

void BuildStarterPack(Header& header, engine::GameObject* bar) {
  header.salePosStageSelectNormal = {-190, -70, 0};
  header.salePosCageNormal = {-190, -120, 0};
  header.salePosCageDressUp = {-190, -170, 0};
  engine::GameObject* button = shell::Hidden(shell::Place("StarterPackButton", bar, header.salePosStageSelectNormal));
  shell::MakeSprite("StarterPackIcon", button, {}, "header_starterpack", 64, 64);
  header.startersaleTimerLabel = shell::MakeLabel("StarterPackTimer", button, {0, -40, 0}, 16);
  header.saleButton = button;

  MessageWindow* window = shell::MakePopup("StarterPackWindow", bar, {0, -kBarY, 0}, "window_starterpack", 420, 520);
  header.startersalePriceLabel = shell::MakeLabel("Price", shell::Panel(*window), {0, -120, 0}, 24);
  header.startersaleTimerLabel2 = shell::MakeLabel("Timer", shell::Panel(*window), {0, -170, 0}, 20);
  header.saleWindow = window;
}

void BuildShopButtons(Header& header, engine::GameObject* bar) {
  header.lifePointBuyButton =
      BounceOnTap(shell::MakeButton("LifeBuyButton", bar, {-140, 0, 0}, "header_plus", kBarButtonSize, kBarButtonSize,
                                    header.gameObject(), "OpenLifePointBuyWindow"))
          ->AddComponent<BuyDiamondButton>();
  header.lifePointBuyButton->itemType = BuyDiamondButton::ItemType::LifeUp;
  header.lifePointBuyButton->onClickFlag = false;  // the bar's relay opens its window
  BounceOnTap(shell::MakeButton("DiamondBuyButton", bar, {30, 0, 0}, "header_plus", kBarButtonSize, kBarButtonSize,
                                header.gameObject(), "OpenDiamondShopWindow"));
  header.coinButton = BounceOnTap(shell::MakeButton("CoinBuyButton", bar, {140, 0, 0}, "header_plus", kBarButtonSize,
                                                    kBarButtonSize, header.gameObject(), "OpenCoinShopWindow"));
  header.coinButtonPos = {150, 120, 0};
  header.shopButton =
      BounceOnTap(shell::MakeButton("ShopButton", bar, {-kSideX, -700, 0}, "button_shop", kBarButtonSize,
                                    kBarButtonSize, header.gameObject(), "OpenShopWindow"));
  header.furnitureShopButton =
      BounceOnTap(shell::MakeButton("FurnitureShopButton", bar, {-120, -700, 0}, "button_furniture", kBarButtonSize,
                                    kBarButtonSize, header.gameObject(), "OpenFurnitureShopWindow"));
}

void BuildSceneMove(Header& header, engine::GameObject* bar) {
  engine::GameObject* button = BounceOnTap(shell::MakeButton("SceneMoveButton", bar, {kSideX, -700, 0}, "button_scene",
                                                             kBarButtonSize, kBarButtonSize, header.gameObject(), ""));
  header.sceneMoveButton = button;
  header.sceneMoveButtonSprite = shell::MakeSprite("MapSprite", button, {}, "button_map", 64, 64)->gameObject();
  header.sceneMoveHouseButtonSprite =
      shell::MakeSprite("HouseSprite", button, {}, "button_house", 64, 64)->gameObject();
  // The UI camera's tap reaches the relay itself; the button relays nothing back to its own object.
  auto* relay = button->AddComponent<TouchMessage>();
  header.SceneMoveButtonMessage = relay;
  header.sceneMoveAnalyticsButton = button->AddComponent<Quill::Android::Analytics::AnalyticsButton>();
}

// The ring of the map: weekly event, difficult world, battle event, in that order.
void BuildRing(Header& header, engine::GameObject* bar) {
  // Its side items reach its width beside it: within the view, clear of the sale button's column.
  engine::GameObject* ringObject = shell::Place("CircleRotation", bar, {150, -110, 0});
  // The ring turns its items through depth (the front one 50 units nearer); flattened in depth, the
  // whole ring stays within the UI camera's touch range, so its front button takes taps.
  ringObject->transform().SetLocalScale({1, 1, 0.02f});
  auto* ring = ringObject->AddComponent<CircleRotation>();
  ring->scale = true;
  ring->alpha = true;
  struct Entry {
    const char* name;
    const char* sprite;
    const char* method;
    engine::Ref<engine::GameObject> Header::*field;
  };
  const Entry entries[] = {
      {"WeeklyEventButton", "button_weekly", "OpenWeeklyEventWindow", &Header::weeklyEventButton},
      {"DifficultButton", "button_difficult", "SetDifficultWorld", &Header::difficultButton},
      {"BattleEventButton", "button_battle", "OpenBattleEventWindow", &Header::battleEventButton},
  };
  for (const Entry& entry : entries) {
    engine::GameObject* panel = shell::Place(std::string(entry.name) + "Panel", ringObject, {});
    panel->AddComponent<ui::Panel>();
    engine::GameObject* scale = shell::Place(std::string(entry.name) + "Scale", panel, {});
    ui::Sprite* sprite = shell::MakeSprite(entry.name, scale, {}, entry.sprite, 64, 64);
    sprite->gameObject()->AddComponent<engine::BoxCollider>()->size = {64, 64, 0};
    auto* item = sprite->gameObject()->AddComponent<CircleRotationItem>();
    item->OnValidate();
    item->touchMessage->sendObjects.emplace_back(header.gameObject(), entry.method, "");
    ring->itemList.emplace_back(item);
    header.*entry.field = sprite->gameObject();
  }
  header.circleRotation = ring;
  engine::GameObject* difficult = header.difficultButton.get();
  header.difficultButtonSprite = difficult->GetComponent<ui::Sprite>();
  header.difficultButtonLevelLockSprite =
      shell::Hidden(shell::MakeSprite("LevelLock", difficult, {20, -20, 0}, "icon_lock", 24, 24)->gameObject());
  header.difficultFinger =
      shell::Hidden(shell::MakeSprite("Finger", difficult, {0, 40, 0}, "finger", 40, 40)->gameObject());
  header.difficultFree =
      shell::Hidden(shell::MakeSprite("Free", difficult, {0, -36, 0}, "label_free", 48, 20)->gameObject());
  header.difficultBaloon = shell::Hidden(shell::Place("Baloon", difficult, {-90, 0, 0}));
  shell::MakeSprite("BaloonFrame", header.difficultBaloon.get(), {}, "baloon", 160, 60);
  header.difficultBaloonLabel = shell::MakeLabel("BaloonLabel", header.difficultBaloon.get(), {}, 16);
}

void BuildEventButtons(Header& header, engine::GameObject* bar) {
  header.eventButton = BounceOnTap(shell::MakeButton("EventButton", bar, {170, -200, 0}, "button_event", kBarButtonSize,
                                                     kBarButtonSize, header.gameObject(), "OpenEventWindow"));
  header.eventMapBackButton =
      LogTapsUntilBound(BounceOnTap(shell::MakeButton("EventMapBackButton", bar, {170, -110, 0}, "button_back",
                                                      kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.eventMapBackButtonLabel = shell::MakeLabel("Label", header.eventMapBackButton.get(), {0, -36, 0}, 16);
}

void BuildHelpAndCage(Header& header, engine::GameObject* bar) {
  header.helpButton = LogTapsUntilBound(BounceOnTap(shell::MakeButton(
      "HelpButton", bar, {-kSideX, -110, 0}, "button_help", kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.achieveButton =
      LogTapsUntilBound(BounceOnTap(shell::MakeButton("AchieveButton", bar, {-kSideX, -185, 0}, "button_achieve",
                                                      kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.catHousePanel = shell::Hidden(shell::Place("CatHousePanel", bar, {0, -60, 0}));
  header.fingerSprite =
      shell::Hidden(shell::MakeSprite("NameFinger", bar, {-120, -60, 0}, "finger", 40, 40)->gameObject());
  // The side buttons of the cage, which the player can hide.
  engine::GameObject* side = shell::Place("SideButtons", bar, {kSideX, -290, 0});
  header.visitButton = LogTapsUntilBound(BounceOnTap(shell::MakeButton(
      "VisitButton", side, {}, "button_visit", kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.visitReturnButton = LogTapsUntilBound(BounceOnTap(shell::MakeButton(
      "VisitReturnButton", side, {}, "button_visit_return", kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.strokeRankingButton =
      LogTapsUntilBound(BounceOnTap(shell::MakeButton("StrokeRankingButton", side, {0, -90, 0}, "button_ranking",
                                                      kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.screenShotButton =
      LogTapsUntilBound(BounceOnTap(shell::MakeButton("ScreenShotButton", side, {0, -180, 0}, "button_camera",
                                                      kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.hideHeaderObjectList = {side};
  header.sideObject = side;
  header.sidePosCageNormal = {kSideX, -290, 0};
  header.sidePosCageUnderRoulette = {kSideX, -370, 0};
  header.dressUpSceneButton =
      LogTapsUntilBound(BounceOnTap(shell::MakeButton("DressUpSceneButton", bar, {-40, -700, 0}, "button_playground",
                                                      kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.cageSceneButton = LogTapsUntilBound(BounceOnTap(shell::MakeButton(
      "CageSceneButton", bar, {-40, -700, 0}, "button_cage", kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.hideDressScene = shell::Place("HideDressScene", bar, {});
  // The cage's help books again, once read: the cage's in its help button's place, the
  // playground's in the achievements' place, which the playground does not show.
  header.catHelpButton =
      shell::Hidden(BounceOnTap(shell::MakeButton("CatHelpButton", bar, {-kSideX, -110, 0}, "button_help",
                                                  kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  header.playgroundHelpButton =
      shell::Hidden(BounceOnTap(shell::MakeButton("PlaygroundHelpButton", bar, {-kSideX, -185, 0}, "button_help",
                                                  kBarButtonSize, kBarButtonSize, header.gameObject(), "")));
  // The playground's way to the race's entry panel, whether or not the race's own button shows.
  header.raceSceneButton = shell::Hidden(
      BounceOnTap(shell::MakeButton("RaceSceneButton", bar, {-kSideX, -260, 0}, "button_race", kBarButtonSize,
                                    kBarButtonSize, header.gameObject(), "OpenRaceWindow")));
  // The cage's own panel holds the switch that hides the side buttons.
  BounceOnTap(shell::MakeButton("HideHeaderButton", header.catHousePanel.get(), {-kSideX, -200, 0}, "button_hide",
                                kBarButtonSize, kBarButtonSize, header.gameObject(), "SetHideHeaderObject"));
}

void BuildLevelShortage(Header& header, engine::GameObject* bar) {
  MessageWindow* window = shell::MakePopup("LevelShortageWindow", bar, {0, -kBarY, 0}, "window_message", 420, 300);
  window->textMesh = shell::MakeMessageLabel("Text", window->window.get(), {0, 20, 0}, 380, 22);
  window->autoCloseTime = 2.5f;
  header.levelShortageWindow = window;
}

}  // namespace

Header* BuildHeader(engine::GameObject* uiRoot) {
  engine::GameObject* bar = engine::GameObject::Create("Header", uiRoot);
  bar->transform().SetLocalPosition({0, kBarY, 0});
  Header* header = bar->AddComponent<Header>();
  BuildLives(*header, bar);
  BuildDiamonds(*header, bar);
  BuildCoins(*header, bar);
  BuildHamsters(*header, bar);
  BuildStarterPack(*header, bar);
  BuildShopButtons(*header, bar);
  BuildSceneMove(*header, bar);
  BuildRing(*header, bar);
  BuildEventButtons(*header, bar);
  BuildHelpAndCage(*header, bar);
  BuildLevelShortage(*header, bar);
  // The settings window opens from the gear beside the hamster count.
  Setting* setting = BuildSetting(uiRoot);
  engine::GameObject* gear = BounceOnTap(shell::MakeButton("SettingButton", bar, {kSideX, -60, 0}, "button_setting",
                                                           kBarButtonSize, kBarButtonSize, header->gameObject(), ""));
  gear->GetComponent<ui::Button>()->onClick.Add(setting->gameObject(), "Open");
  // The hub scenes that hold the bar are the ones the back key moves between.
  bar->AddComponent<AndroidBackButtonCustom>();
  return header;
}

}  // namespace shell
