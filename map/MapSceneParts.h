#pragma once
// Small builders for the map scenes' objects: placed objects, labels, sprites, tap buttons with
// their touch box and popups, all in the 480 × 800 layout of the phone screen.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"
#include "ui/Label.h"
#include "ui/Sprite.h"
#include "ui/WidgetMaker.h"

namespace mapscene {

using ui::MakeLabel;
using ui::MakeSprite;
using ui::Place;
engine::GameObject* Hidden(engine::GameObject* object);
// A sprite with a touch box whose tap sends `method` (with `param`) to `target`.
TouchMessage* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                         const std::string& spriteName, int width, int height, engine::GameObject* target,
                         const std::string& method, const std::string& param = "");
// A popup: the component on `name`, its panel (hidden until opened) with a frame sprite.
MessageWindow* MakeWindow(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                          const std::string& frame, int width, int height);
// The panel of a popup made by MakeWindow.
engine::GameObject* Panel(MessageWindow& window);
// The UI root of a scene: an orthographic camera at one unit per pixel with the UI camera.
engine::GameObject* MakeUiRoot(const std::string& name, int depth);

}  // namespace mapscene
