// The header bar as the hub scenes place it: a strip along the top of a 480 × 800 screen with the
// lives and their timer on the left, diamonds and coins in the middle, the hamster count on the
// right, the sale badges beside their counts and the starter-pack offer's button and window.

#include <string>

#include "engine/GameObject.h"
#include "shell/Header.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {

constexpr float kBarY = 370;  // the bar's height above the screen centre

engine::GameObject* Place(const std::string& name, engine::GameObject* parent, engine::Vector3 position) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform().SetLocalPosition(position);
  return object;
}

ui::Label* MakeLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int fontSize = 22) {
  ui::Label* label = Place(name, parent, position)->AddComponent<ui::Label>();
  label->SetFontSize(fontSize);
  return label;
}

ui::Sprite* MakeSprite(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                       const std::string& spriteName, int width, int height) {
  ui::Sprite* sprite = Place(name, parent, position)->AddComponent<ui::Sprite>();
  sprite->SetSpriteName(spriteName);
  sprite->SetDimensions(width, height);
  return sprite;
}

engine::GameObject* Hidden(engine::GameObject* object) {
  object->SetActive(false);
  return object;
}

void BuildLives(Header& header, engine::GameObject* bar) {
  engine::GameObject* lives = Place("Lives", bar, {-190, 0, 0});
  MakeSprite("HeartIcon", lives, {-20, 0, 0}, "header_heart", 40, 40);
  header.heartLabel = MakeLabel("HeartNum", lives, {-20, 0, 0}, 20);
  header.timerLabel = MakeLabel("Timer", lives, {30, 0, 0}, 18);
  header.lifeSaleAnimation = Hidden(MakeSprite("LifeSale", lives, {-20, 24, 0}, "header_sale", 36, 18)->gameObject());
}

void BuildDiamonds(Header& header, engine::GameObject* bar) {
  engine::GameObject* diamonds = Place("Diamonds", bar, {-40, 0, 0});
  MakeSprite("DiamondIcon", diamonds, {-40, 0, 0}, "header_diamond", 36, 36);
  header.diamondNum = MakeLabel("DiamondNum", diamonds, {10, 0, 0});
  header.diamondNumDummy = MakeLabel("DiamondNumDummy", diamonds, {10, 0, 0});
  Hidden(header.diamondNumDummy->gameObject());
  header.saleSprite = MakeSprite("DiamondSale", diamonds, {-40, 24, 0}, "header_sale", 36, 18);
  Hidden(header.saleSprite->gameObject());
  header.saleAnimation = Hidden(Place("DiamondSaleAnimation", diamonds, {-40, 24, 0}));
}

void BuildCoins(Header& header, engine::GameObject* bar) {
  engine::GameObject* coins = Place("Coins", bar, {80, 0, 0});
  MakeSprite("CoinIcon", coins, {-40, 0, 0}, "header_coin", 36, 36);
  header.coinNum = MakeLabel("CoinNum", coins, {10, 0, 0});
  header.coinSaleSprite = MakeSprite("CoinSale", coins, {-40, 24, 0}, "header_sale", 36, 18);
  Hidden(header.coinSaleSprite->gameObject());
  header.coinSaleAnimation = Hidden(Place("CoinSaleAnimation", coins, {-40, 24, 0}));
}

void BuildHamsters(Header& header, engine::GameObject* bar) {
  engine::GameObject* hamsters = Place("Hamsters", bar, {190, 0, 0});
  MakeSprite("HamsterIcon", hamsters, {-30, 0, 0}, "header_hamster", 36, 36);
  header.catNum = MakeLabel("CatNum", hamsters, {15, 0, 0});
  header.catNewAnimation = Hidden(MakeSprite("CatNew", hamsters, {-30, 24, 0}, "header_new", 36, 18)->gameObject());
}

void BuildStarterPack(Header& header, engine::GameObject* bar) {
  header.salePosStageSelectNormal = {-190, -70, 0};
  header.salePosCageNormal = {-190, -120, 0};
  header.salePosCageDressUp = {-190, -170, 0};
  engine::GameObject* button = Hidden(Place("StarterPackButton", bar, header.salePosStageSelectNormal));
  MakeSprite("StarterPackIcon", button, {}, "header_starterpack", 64, 64);
  header.startersaleTimerLabel = MakeLabel("StarterPackTimer", button, {0, -40, 0}, 16);
  header.saleButton = button;

  engine::GameObject* windowObject = Place("StarterPackWindow", bar, {0, -kBarY, 0});
  MessageWindow* window = windowObject->AddComponent<MessageWindow>();
  engine::GameObject* panel = Hidden(Place("Panel", windowObject, {}));
  MakeSprite("Frame", panel, {}, "window_starterpack", 420, 520);
  header.startersalePriceLabel = MakeLabel("Price", panel, {0, -120, 0}, 24);
  header.startersaleTimerLabel2 = MakeLabel("Timer", panel, {0, -170, 0}, 20);
  window->window = panel;
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  header.saleWindow = window;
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
  header->sidePosCageNormal = {200, -120, 0};
  header->sidePosCageUnderRoulette = {200, -200, 0};
  return header;
}
