#pragma once
// The building blocks the stage scene's builders share: plain objects, labels, sprites, popups and
// buttons that send a method of a target object.

#include <string>

#include "cage/CatManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "shops/BuyDiamondButton.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace stage_scene {

engine::GameObject* Object(const char* name, engine::GameObject* parent, engine::Vector3 at = {});
ui::Label* AddLabel(const char* name, engine::GameObject* parent, engine::Vector3 at = {}, std::string text = "");
ui::Sprite* AddSprite(const char* name, engine::GameObject* parent, std::string sprite, engine::Vector3 at = {});
// A popup: the holder keeps the component running, the window below it is shown and hidden. The
// window shows a frame of `size` UI units under its widgets and its text wraps within it.
MessageWindow* AddWindow(const char* name, engine::GameObject* parent, engine::Vector2 size = {420, 300});
// A button that sends a method of the target: a picture a touch can land on (size in UI units).
TouchMessage* AddButton(const char* name, engine::GameObject* parent, engine::GameObject* target, const char* method,
                        engine::Vector3 at = {}, const char* sprite = "button_base", int width = 160, int height = 60);

// A button's caption: the text of `key`, on one line within the button, above its picture.
ui::Label* AddCaption(TouchMessage* button, const char* key);

// The footer's item buttons: the count owned at the button's lower right corner, the price tag of
// one bought on the spot under it (its label "Label") and the sale mark at its upper right.
ui::Label* AddCount(const char* name, engine::GameObject* button);
engine::GameObject* AddPriceTag(engine::GameObject* button, BuyDiamondButton::ItemType item, std::string price);
engine::GameObject* AddSaleMark(engine::GameObject* button);

// A hamster figure: the picture and its motions, placed without a cage around it.
CatManager* AddFigure(const char* name, engine::GameObject* parent, engine::Vector3 at);

}  // namespace stage_scene
