#pragma once
// The pieces of the stage scene its builders share, made from the scene kit of
// shell/ScenePrefab.h: button captions, the footer's counts, price tags and sale marks, and
// hamster figures.

#include <string>

#include "cage/CatManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "shell/ScenePrefab.h"
#include "shell/TouchMessage.h"
#include "shops/BuyDiamondButton.h"
#include "ui/Label.h"

namespace stages {

// A button's caption: the text of `key`, on one line within the button, above its picture.
ui::Label* AddCaption(TouchMessage* button, const char* key);

// The footer's item buttons: the count owned at the button's lower right corner, the price tag of
// one bought on the spot under it (its label "Label") and the sale mark at its upper right.
ui::Label* AddCount(const char* name, engine::GameObject* button);
engine::GameObject* AddPriceTag(engine::GameObject* button, BuyDiamondButton::ItemType item, std::string price);
engine::GameObject* AddSaleMark(engine::GameObject* button);

// A hamster figure: the picture and its motions, placed without a cage around it.
CatManager* AddFigure(const char* name, engine::GameObject* parent, engine::Vector3 at);

}  // namespace stages
