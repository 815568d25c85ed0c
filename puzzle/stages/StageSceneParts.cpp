/*
 * Small builders that hang one finished piece on an object the caller passes in and hand back the
 * part the caller goes on to fill, show or hide. They keep nothing between calls, so their order
 * is free.
 */
#include "puzzle/stages/StageSceneParts.h"

#include "shell/UILocalizeCustom.h"
#include "ui/Sprite.h"

namespace stages {

ui::Label* AddCaption(TouchMessage* button, const char* key) {
  ui::Label* caption = shell::MakeLabel("Caption", button->gameObject(), {}, shell::kLabelFontSize, 1);
  caption->gameObject()->AddComponent<UILocalizeCustom>()->key = key;
  // The width follows the picture: a 160-wide button gives a caption 144 wide.
  if (const auto* picture = button->GetComponent<ui::Sprite>()) caption->SetDimensions(picture->width() - 16, 24);
  return caption;
}

ui::Label* AddCount(const char* name, engine::GameObject* button) {
  return shell::MakeLabel(name, button, {24, -24, 0}, 18, 2);
}

engine::GameObject* AddPriceTag(engine::GameObject* button, BuyDiamondButton::ItemType item, std::string price) {
  engine::GameObject* tag = shell::Place("Price", button, {0, -44, 0});
  shell::MakeSprite("Currency", tag, {-16, 0, 0}, BuyDiamondButton::GetCurrencyTypeSpriteName(item), 20, 20);
  // BuildSkillFooter looks this child up by the name "Label" and uses the result unchecked, so
  // both must change together.
  shell::MakeLabel("Label", tag, {12, 0, 0}, 16)->SetText(std::move(price));
  return tag;
}

engine::GameObject* AddSaleMark(engine::GameObject* button) {
  return shell::MakeSprite("Sale", button, {26, 26, -1}, "icon_sale", 30, 30, 3)->gameObject();
}

CatManager* AddFigure(const char* name, engine::GameObject* parent, engine::Vector3 at) {
  auto* cat = shell::Place(name, parent, at)->AddComponent<CatManager>();
  cat->nonWall = true;
  cat->posStopFlag = true;
  return cat;
}

}  // namespace stages
