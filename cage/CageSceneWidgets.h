#pragma once
// Small builders of the cage scene's widgets: sprites, labels, touch boxes,
// buttons and popups.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "shell/MessageWindow.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class CageManager;
class CatManager;

namespace cagescene {

ui::Sprite* Sprite(engine::GameObject* parent, const std::string& name, int w, int h,
                   const std::string& spriteName = "");
ui::Label* Label(engine::GameObject* parent, const std::string& name, const engine::Vector3& at = {});
engine::BoxCollider* Box(engine::GameObject* go, float w, float h);
// A button on the UI layer that sends `method` to `target` when tapped.
engine::GameObject* Button(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                           engine::GameObject* target, const std::string& method, const std::string& parameter = "");
// A hamster picture of a window or list: frames only, placed and moved by its owner.
CatManager* HamsterPicture(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                           CageManager* cage, engine::Camera* camera);
// A popup of the UI layer, hidden until opened; `text` is its message label.
MessageWindow* Window(engine::GameObject* parent, const std::string& name, ui::Label** text = nullptr);

}  // namespace cagescene
