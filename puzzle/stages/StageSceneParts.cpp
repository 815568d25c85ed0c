#include "puzzle/stages/StageSceneParts.h"

#include "engine/physics/BoxCollider.h"

namespace stage_scene {

engine::GameObject* Object(const char* name, engine::GameObject* parent, engine::Vector3 at) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  return o;
}

ui::Label* AddLabel(const char* name, engine::GameObject* parent, engine::Vector3 at, std::string text) {
  auto* label = Object(name, parent, at)->AddComponent<ui::Label>();
  label->SetText(std::move(text));
  return label;
}

ui::Sprite* AddSprite(const char* name, engine::GameObject* parent, std::string sprite, engine::Vector3 at) {
  auto* s = Object(name, parent, at)->AddComponent<ui::Sprite>();
  s->SetSpriteName(std::move(sprite));
  return s;
}

MessageWindow* AddWindow(const char* name, engine::GameObject* parent) {
  engine::GameObject* holder = Object(name, parent);
  auto* window = holder->AddComponent<MessageWindow>();
  engine::GameObject* body = Object("Window", holder);
  window->window = body;
  window->textMesh = AddLabel("Text", body);
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  window->tweenTime = 0.25f;
  window->displayFillterActveFlag = false;
  body->SetActive(false);
  return window;
}

TouchMessage* AddButton(const char* name, engine::GameObject* parent, engine::GameObject* target, const char* method,
                        engine::Vector3 at, const char* sprite, int width, int height) {
  ui::Sprite* picture = AddSprite(name, parent, sprite, at);
  picture->SetDimensions(width, height);
  engine::GameObject* object = picture->gameObject();
  object->AddComponent<engine::BoxCollider>()->size = {static_cast<float>(width), static_cast<float>(height), 0};
  auto* button = object->AddComponent<TouchMessage>();
  if (target != nullptr) button->sendObjects.emplace_back(target, method, "");
  return button;
}

CatManager* AddFigure(const char* name, engine::GameObject* parent, engine::Vector3 at) {
  engine::GameObject* object = Object(name, parent, at);
  auto* cat = object->AddComponent<CatManager>();
  cat->nonWall = true;
  cat->posStopFlag = true;
  return cat;
}

}  // namespace stage_scene
