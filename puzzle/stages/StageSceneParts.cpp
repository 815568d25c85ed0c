#include "puzzle/stages/StageSceneParts.h"

#include "engine/physics/BoxCollider.h"
#include "shell/UILocalizeCustom.h"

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

MessageWindow* AddWindow(const char* name, engine::GameObject* parent, engine::Vector2 size) {
  engine::GameObject* holder = Object(name, parent);
  auto* window = holder->AddComponent<MessageWindow>();
  engine::GameObject* body = Object("Window", holder);
  window->window = body;
  ui::Sprite* frame = AddSprite("Frame", body, "window_message");
  frame->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  frame->SetDepth(-1);
  window->textMesh = AddLabel("Text", body);
  window->textMesh->SetOverflow(ui::Overflow::ResizeHeight);
  window->textMesh->SetDimensions(static_cast<int>(size.x) - 40, 24);
  window->textMesh->SetColor({0.36f, 0.24f, 0.18f, 1});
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

ui::Label* AddCaption(TouchMessage* button, const char* key) {
  ui::Label* caption = AddLabel("Caption", button->gameObject());
  caption->gameObject()->AddComponent<UILocalizeCustom>()->key = key;
  if (const auto* picture = button->GetComponent<ui::Sprite>()) caption->SetDimensions(picture->width() - 16, 24);
  caption->SetDepth(1);
  return caption;
}

ui::Label* AddCount(const char* name, engine::GameObject* button) {
  ui::Label* count = AddLabel(name, button, {24, -24, 0});
  count->SetFontSize(18);
  count->SetDepth(2);
  return count;
}

engine::GameObject* AddPriceTag(engine::GameObject* button, BuyDiamondButton::ItemType item, std::string price) {
  engine::GameObject* tag = Object("Price", button, {0, -44, 0});
  AddSprite("Currency", tag, BuyDiamondButton::GetCurrencyTypeSpriteName(item), {-16, 0, 0})->SetDimensions(20, 20);
  AddLabel("Label", tag, {12, 0, 0}, std::move(price))->SetFontSize(16);
  return tag;
}

engine::GameObject* AddSaleMark(engine::GameObject* button) {
  ui::Sprite* mark = AddSprite("Sale", button, "icon_sale", {26, 26, -1});
  mark->SetDimensions(30, 30);
  mark->SetDepth(3);
  return mark->gameObject();
}

CatManager* AddFigure(const char* name, engine::GameObject* parent, engine::Vector3 at) {
  engine::GameObject* object = Object(name, parent, at);
  auto* cat = object->AddComponent<CatManager>();
  cat->nonWall = true;
  cat->posStopFlag = true;
  return cat;
}

}  // namespace stage_scene
