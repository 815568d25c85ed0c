/*
 * Puts together the cage scene's widgets, each as a new child object with its components attached.
 * The larger builders rest on the smaller: a window is made of a sprite, a label and a button, and
 * a button of a sprite and a touch box. Nothing is kept here between calls; the caller gets a
 * pointer to store.
 */
#include "cage/CageSceneWidgets.h"

#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "ui/Button.h"

namespace cagescene {

ui::Sprite* Sprite(engine::GameObject* parent, const std::string& name, int w, int h, const std::string& spriteName) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* sprite = go->AddComponent<ui::Sprite>();
  sprite->SetDimensions(w, h);
  // With an empty name no picture is chosen, as for the hamster picture, whose frame is set later.
  if (!spriteName.empty()) sprite->SetSpriteName(spriteName);
  return sprite;
}

ui::Label* Label(engine::GameObject* parent, const std::string& name, const engine::Vector3& at) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  auto* label = go->AddComponent<ui::Label>();
  label->SetDimensions(360, 40);
  return label;
}

engine::BoxCollider* Box(engine::GameObject* go, float w, float h) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = {w, h, 1};
  return box;
}

engine::GameObject* Button(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                           engine::GameObject* target, const std::string& method, const std::string& parameter) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  Sprite(go, "Background", 120, 60, "button_base");
  Box(go, 120, 60);
  auto* button = go->AddComponent<ui::Button>();
  // An empty parameter means the message carries none, so an empty string cannot be sent as a
  // value.
  if (parameter.empty()) {
    button->onClick.Add(target, method);
  } else {
    button->onClick.Add(target, method, parameter);
  }
  return go;
}

CatManager* HamsterPicture(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                           CageManager* cage, engine::Camera* camera) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  auto* cat = go->AddComponent<CatManager>();
  cat->iconFlag = true;
  cat->cageManager = cage;
  cat->camera = camera;
  cat->catSprite = Sprite(go, "Sprite", 100, 100);
  return cat;
}

MessageWindow* Window(engine::GameObject* parent, const std::string& name, ui::Label** text) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  // Hidden before anything is added, so a half-built popup does not appear.
  go->SetActive(false);
  auto* window = go->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  Sprite(go, "Frame", 440, 360, "window_frame");
  ui::Label* label = Label(go, "Text", {0, 30, 0});
  window->textMesh = label;
  // The target is the popup's own object, where the MessageWindow added above receives the close
  // message.
  Button(go, "CloseButton", {180, 150, 0}, go, "Close");
  if (text != nullptr) *text = label;
  return window;
}

}  // namespace cagescene
