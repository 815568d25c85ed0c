// The footer's shuffle and skill hamster: the shuffle button with its count or price and its
// confirmation window, the hamster chosen in the cage with its cool-down, price and confirmation.

#include <string>

#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/StageSceneParts.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"

namespace stages {

namespace {

// A yes button in a confirmation window that sends the controller's method.
void AddYes(MessageWindow* window, engine::GameObject* controller, const char* method) {
  shell::MakeTapButton("YesButton", window->window.get(), {-80, -60, 0}, "button_base", 160, 60, controller, method);
  shell::MakeTapButton("NoButton", window->window.get(), {80, -60, 0}, "button_base", 160, 60, window->gameObject(),
                       "Close");
}

}  // namespace

void BuildSkillFooter(StageModeManager& c, engine::GameObject* root, engine::GameObject* controller) {
  engine::GameObject* footer = c.footerItem.get();
  if (footer == nullptr) return;

  // The shuffle: the count owned, or the price of one bought on the spot.
  TouchMessage* shuffle = shell::MakeTapButton("ShuffleButton", footer, {-38, 0, 0}, "item_shuffle", 70, 70, controller,
                                               "OnClickShuffleButton");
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
  MessageWindow* shuffleCheck = shell::MakeMessagePopup("ShuffleCheckWindow", root, {}, "window_message", 420, 260);
  AddYes(shuffleCheck, controller, "CheckYesShuffle");
  c.shuffleCheckWindow = shuffleCheck;

  // The skill hamster: touched, it asks to use its skill; while it cools down a use costs diamonds.
  engine::GameObject* skillObject = shell::Place("SkillCat", footer, {62, 0, 0});
  c.skillCatObject = skillObject;
  c.skillCatScale = shell::Place("Scale", skillObject, {});
  c.offsetObject = shell::Place("Home", skillObject, {});
  c.bannerAdBalance = shell::Place("BannerAdBalance", root, {});
  CatManager* cat = AddFigure("Cat", c.skillCatScale.get(), {});
  c.skillCat = cat;
  shell::MakeTapButton("CallCatButton", skillObject, {0, 0, -1}, "button_clear", 70, 70, controller, "CallCat");
  c.skillRestTimeLabel = shell::MakeLabel("RestTime", skillObject, {0, 40, 0}, 18);
  engine::GameObject* skillPrice = AddPriceTag(skillObject, BuyDiamondButton::ItemType::Skill, "");
  auto* skillIcon = skillPrice->AddComponent<BuyDiamondButton>();
  skillIcon->itemType = BuyDiamondButton::ItemType::Skill;
  skillIcon->onClickFlag = false;
  c.buySkillButton = skillIcon;
  c.skillPriceLabel = skillPrice->FindChild("Label")->GetComponent<ui::Label>();
  skillPrice->SetActive(false);
  c.skillPriceObject = skillPrice;
  MessageWindow* skillCheck = shell::MakeMessagePopup("SkillCheckWindow", root, {}, "window_message", 420, 260);
  c.skillCheckTitle = shell::MakeLabel("Title", skillCheck->window.get(), {0, 60, 0}, shell::kLabelFontSize);
  c.skillCheckDes = shell::MakeLabel("Description", skillCheck->window.get(), {0, 10, 0}, shell::kLabelFontSize);
  AddYes(skillCheck, controller, "CheckYes");
  c.skillCheckWindow = skillCheck;
}

}  // namespace stages
