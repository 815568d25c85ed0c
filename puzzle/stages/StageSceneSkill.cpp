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
  TouchMessage* shuffle =
      AddButton("ShuffleButton", footer, controller, "OnClickShuffleButton", {-18, 0, 0}, "item_shuffle", 70, 70);
  engine::GameObject* shuffleObject = shuffle->gameObject();
  c.shuffleObject = shuffleObject;
  auto* shuffleIcon = shuffleObject->AddComponent<BuyDiamondButton>();
  shuffleIcon->itemType = BuyDiamondButton::ItemType::Shuffle;
  shuffleIcon->onClickFlag = false;  // the tap asks first; a shuffle is paid for on its yes
  c.buyShuffleButton = shuffleIcon;
  c.restShuffleLabel = AddCount("RestShuffle", shuffleObject);
  engine::GameObject* shufflePrice = AddPriceTag(shuffleObject, shuffleIcon->itemType,
                                                 std::to_string(BuyDiamondButton::GetPrice(shuffleIcon->itemType)));
  shufflePrice->SetActive(false);
  c.shufflePriceObject = shufflePrice;
  c.shuffleSaleSprite = AddSaleMark(shuffleObject);
  c.shuffleSaleSprite->SetActive(false);
  MessageWindow* shuffleCheck = AddWindow("ShuffleCheckWindow", root, {420, 260});
  AddYes(shuffleCheck, controller, "CheckYesShuffle");
  c.shuffleCheckWindow = shuffleCheck;

  // The skill hamster: touched, it asks to use its skill; while it cools down a use costs diamonds.
  engine::GameObject* skillObject = Object("SkillCat", footer, {62, 0, 0});
  c.skillCatObject = skillObject;
  c.skillCatScale = Object("Scale", skillObject);
  c.offsetObject = Object("Home", skillObject);
  c.bannerAdBalance = Object("BannerAdBalance", root);
  CatManager* cat = AddFigure("Cat", c.skillCatScale.get(), {});
  c.skillCat = cat;
  AddButton("CallCatButton", skillObject, controller, "CallCat", {0, 0, -1}, "button_clear", 70, 70);
  c.skillRestTimeLabel = AddLabel("RestTime", skillObject, {0, 40, 0});
  c.skillRestTimeLabel->SetFontSize(18);
  engine::GameObject* skillPrice = AddPriceTag(skillObject, BuyDiamondButton::ItemType::Skill, "");
  auto* skillIcon = skillPrice->AddComponent<BuyDiamondButton>();
  skillIcon->itemType = BuyDiamondButton::ItemType::Skill;
  skillIcon->onClickFlag = false;
  c.buySkillButton = skillIcon;
  c.skillPriceLabel = skillPrice->FindChild("Label")->GetComponent<ui::Label>();
  skillPrice->SetActive(false);
  c.skillPriceObject = skillPrice;
  MessageWindow* skillCheck = AddWindow("SkillCheckWindow", root, {420, 260});
  c.skillCheckTitle = AddLabel("Title", skillCheck->window.get(), {0, 60, 0});
  c.skillCheckDes = AddLabel("Description", skillCheck->window.get(), {0, 10, 0});
  AddYes(skillCheck, controller, "CheckYes");
  c.skillCheckWindow = skillCheck;
}

}  // namespace stage_scene
