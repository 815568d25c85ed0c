// The footer's shuffle and skill hamster: the shuffle button with its count or price and its
// confirmation window, the hamster chosen in the cage with its cool-down, price and confirmation.

#include <string>

#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/StageSceneParts.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"

namespace stage_scene {

namespace {

// A yes button in a confirmation window that sends the controller's method.
void AddYes(MessageWindow* window, engine::GameObject* controller, const char* method) {
  AddButton("YesButton", window->window.get(), controller, method, {-80, -60, 0});
  AddButton("NoButton", window->window.get(), window->gameObject(), "Close", {80, -60, 0});
}

}  // namespace

void BuildSkillFooter(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  engine::GameObject* footer = c.footerItem.get();
  if (footer == nullptr) return;

  // The shuffle: the count owned, or the price of one bought on the spot.
  TouchMessage* shuffle = AddButton("ShuffleButton", footer, controller, "OnClickShuffleButton", {-130, 0, 0},
                                    "item_shuffle", 80, 80);
  engine::GameObject* shuffleObject = shuffle->gameObject();
  c.shuffleObject = shuffleObject;
  auto* shuffleIcon = shuffleObject->AddComponent<BuyDiamondButton>();
  shuffleIcon->itemType = BuyDiamondButton::ItemType::Shuffle;
  shuffleIcon->onClickFlag = false;  // the tap asks first; a shuffle is paid for on its yes
  c.buyShuffleButton = shuffleIcon;
  c.restShuffleLabel = AddLabel("RestShuffle", shuffleObject, {24, -30, 0});
  engine::GameObject* shufflePrice = Object("Price", shuffleObject, {0, -52, 0});
  AddSprite("Currency", shufflePrice, BuyDiamondButton::GetCurrencyTypeSpriteName(shuffleIcon->itemType), {-18, 0, 0});
  AddLabel("Label", shufflePrice, {12, 0, 0}, std::to_string(BuyDiamondButton::GetPrice(shuffleIcon->itemType)));
  shufflePrice->SetActive(false);
  c.shufflePriceObject = shufflePrice;
  c.shuffleSaleSprite = AddSprite("Sale", shuffleObject, "icon_sale", {28, 28, -1})->gameObject();
  c.shuffleSaleSprite->SetActive(false);
  MessageWindow* shuffleCheck = AddWindow("ShuffleCheckWindow", root);
  AddYes(shuffleCheck, controller, "CheckYesShuffle");
  c.shuffleCheckWindow = shuffleCheck;

  // The skill hamster: touched, it asks to use its skill; while it cools down a use costs diamonds.
  engine::GameObject* skillObject = Object("SkillCat", footer, {-200, 0, 0});
  c.skillCatObject = skillObject;
  c.skillCatScale = Object("Scale", skillObject);
  c.offsetObject = Object("Home", skillObject);
  c.bannerAdBalance = Object("BannerAdBalance", root);
  CatManager* cat = AddFigure("Cat", c.skillCatScale.get(), {});
  c.skillCat = cat;
  AddButton("CallCatButton", skillObject, controller, "CallCat", {0, 0, -1}, "button_clear", 80, 80);
  c.skillRestTimeLabel = AddLabel("RestTime", skillObject, {0, 44, 0});
  engine::GameObject* skillPrice = Object("Price", skillObject, {0, -52, 0});
  auto* skillIcon = skillPrice->AddComponent<BuyDiamondButton>();
  skillIcon->itemType = BuyDiamondButton::ItemType::Skill;
  skillIcon->onClickFlag = false;
  c.buySkillButton = skillIcon;
  AddSprite("Currency", skillPrice, BuyDiamondButton::GetCurrencyTypeSpriteName(skillIcon->itemType), {-18, 0, 0});
  c.skillPriceLabel = AddLabel("Label", skillPrice, {12, 0, 0});
  skillPrice->SetActive(false);
  c.skillPriceObject = skillPrice;
  MessageWindow* skillCheck = AddWindow("SkillCheckWindow", root);
  c.skillCheckTitle = AddLabel("Title", skillCheck->window.get(), {0, 60, 0});
  c.skillCheckDes = AddLabel("Description", skillCheck->window.get(), {0, 10, 0});
  AddYes(skillCheck, controller, "CheckYes");
  c.skillCheckWindow = skillCheck;
}

}  // namespace stage_scene
