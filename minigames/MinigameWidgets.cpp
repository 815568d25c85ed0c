/*
 * Builds mini-game interface objects in code, each step resting on the simpler one before it.
 * Every widget starts as a named object placed under a parent, then receives its component and
 * size. Buttons are sprites with a collider and a click message, and a popup combines a frame, a
 * label and a button that closes it.
 */
#include "minigames/MinigameWidgets.h"

#include "engine/physics/BoxCollider.h"
#include "shell/MessageWindow.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace minigames {

engine::GameObject* Place(engine::GameObject* parent, const std::string& name, const engine::Vector3& at) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform().SetLocalPosition(at);
  return object;
}

ui::Label* MakeLabel(engine::GameObject* parent, const std::string& name, const engine::Vector3& at, int fontSize) {
  auto* label = Place(parent, name, at)->AddComponent<ui::Label>();
  label->SetFontSize(fontSize);
  label->SetDimensions(360, 40);
  return label;
}

ui::Sprite* MakeSprite(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                       const std::string& spriteName, int width, int height) {
  auto* sprite = Place(parent, name, at)->AddComponent<ui::Sprite>();
  sprite->SetSpriteName(spriteName);
  sprite->SetDimensions(width, height);
  return sprite;
}

engine::GameObject* MakeButton(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                               const std::string& spriteName, engine::GameObject* target, const std::string& method,
                               const std::string& parameter) {
  engine::GameObject* button = MakeSprite(parent, name, at, spriteName, 120, 60)->gameObject();
  // The collider has the sprite's own 120 by 60 size, so the touch area matches the picture.
  button->AddComponent<engine::BoxCollider>()->size = {120, 60, 1};
  auto* relay = button->AddComponent<ui::Button>();
  // Without a target or a method the button is drawn but sends nothing. An empty parameter becomes
  // an empty message value, not an empty text.
  if (target != nullptr && !method.empty())
    relay->onClick.Add(target, method, parameter.empty() ? engine::MessageValue{} : engine::MessageValue{parameter});
  return button;
}

MessageWindow* MakeWindow(engine::GameObject* parent, const std::string& name, int width, int height) {
  engine::GameObject* object = Place(parent, name);
  // Hidden before the window component and its children are added, so the popup is never visible
  // half built.
  object->SetActive(false);
  auto* window = object->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  MakeSprite(object, "Frame", {}, "window_frame", width, height);
  window->textMesh = MakeLabel(object, "Text", {0, 30, 0});
  // The button sits 40 in from the right edge and 30 down from the top: a 400 by 300 window puts
  // it at (160, 120).
  MakeButton(object, "CloseButton", {static_cast<float>(width) / 2 - 40, static_cast<float>(height) / 2 - 30, 0},
             "button_close", object, "Close");
  return window;
}

}  // namespace minigames
