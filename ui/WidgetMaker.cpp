/*
 * Builds UI objects in layers: Place creates and positions the object, the sprite and label makers
 * add and set up a widget on it, and MakeButton extends a sprite with a collider and a click
 * handler. Each returns what it made for further setup.
 */
#include "ui/WidgetMaker.h"

#include "engine/physics/BoxCollider.h"
#include "ui/Button.h"

namespace ui {

engine::GameObject* Place(const std::string& name, engine::GameObject* parent, engine::Vector3 position) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  // The position is local, so it counts from the parent and in the parent's scale.
  object->transform().SetLocalPosition(position);
  return object;
}

Sprite* MakeSprite(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                   const std::string& spriteName, int width, int height, int depth) {
  Sprite* sprite = Place(name, parent, position)->AddComponent<Sprite>();
  // No atlas is set here; until the caller sets one, the name alone may find no picture.
  sprite->SetSpriteName(spriteName);
  sprite->SetDimensions(width, height);
  sprite->SetDepth(depth);
  return sprite;
}

Label* MakeLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int fontSize,
                 int depth) {
  Label* label = Place(name, parent, position)->AddComponent<Label>();
  label->SetFontSize(fontSize);
  label->SetDepth(depth);
  return label;
}

engine::GameObject* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                               const std::string& spriteName, int width, int height, engine::GameObject* target,
                               const std::string& method, const std::string& parameter, int depth) {
  engine::GameObject* button = MakeSprite(name, parent, position, spriteName, width, height, depth)->gameObject();
  // UICamera finds objects by casting rays at colliders, so without this box the sprite would get
  // no touches. The size is copied once: a later SetDimensions on the sprite leaves the box as it
  // is.
  button->AddComponent<engine::BoxCollider>()->size = {static_cast<float>(width), static_cast<float>(height), 0};
  auto* click = button->AddComponent<Button>();
  // Both a target and a method name are needed, or the click list stays empty. An empty parameter
  // sends an empty value rather than an empty string.
  if (target != nullptr && !method.empty())
    click->onClick.Add(target, method, parameter.empty() ? engine::MessageValue{} : engine::MessageValue{parameter});
  return button;
}

}  // namespace ui
