#pragma once
// Building blocks of the mini-game screens on the UI layer: placed objects, labels, sprites,
// buttons that send a message by name, and popups that start hidden.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ui {
class Label;
class Sprite;
}
class MessageWindow;

namespace minigames {

engine::GameObject* Place(engine::GameObject* parent, const std::string& name, const engine::Vector3& at = {});
ui::Label* MakeLabel(engine::GameObject* parent, const std::string& name, const engine::Vector3& at = {},
                     int fontSize = 22);
ui::Sprite* MakeSprite(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                       const std::string& spriteName, int width, int height);
// A tappable sprite that sends `method` (with `parameter` when given) to `target`.
engine::GameObject* MakeButton(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                               const std::string& spriteName, engine::GameObject* target, const std::string& method,
                               const std::string& parameter = "");
// A popup with a frame, a message label and a close button; its object starts hidden.
MessageWindow* MakeWindow(engine::GameObject* parent, const std::string& name, int width, int height);

}  // namespace minigames
