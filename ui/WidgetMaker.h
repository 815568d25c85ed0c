#pragma once
// Builders for the widgets that scenes make in code: an object placed under a parent, a sprite, a
// label, and a tappable sprite whose button sends a message by name. A depth of 0 is a widget's
// own default.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace ui {

engine::GameObject* Place(const std::string& name, engine::GameObject* parent, engine::Vector3 position);
Sprite* MakeSprite(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                   const std::string& spriteName, int width, int height, int depth = 0);
Label* MakeLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int fontSize = 22,
                 int depth = 0);
// A sprite with a touch box of its size and a button whose click sends `method` (with
// `parameter` when given) to `target`; without a target the click is left for its owner to wire.
engine::GameObject* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                               const std::string& spriteName, int width, int height, engine::GameObject* target,
                               const std::string& method, const std::string& parameter = "", int depth = 0);

}  // namespace ui
