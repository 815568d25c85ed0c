/*
 * Turns pointer messages into a state and shows that state's picture on the target's Sprite.
 * SetState is where state_ changes and the sprite follows; the press, hover and drag-out handlers
 * go through it and do nothing while the button is disabled. Clicks leave the state alone and run
 * the delegates.
 */
#include "ui/Button.h"

#include "engine/physics/Collider.h"
#include "ui/Sprite.h"

namespace ui {

engine::Ref<Button> Button::current;

void Button::Awake() {
  if (!tweenTarget) tweenTarget = gameObject();
}

void Button::Start() {
  if (normalSprite.empty()) {
    if (const engine::GameObject* t = target()) {
      if (const Sprite* s = t->GetComponent<Sprite>()) normalSprite = s->spriteName();
    }
  }
  // Comes after normalSprite is filled in: SetState may change the sprite's name, and the normal
  // one would then be lost.
  if (!isEnabled()) SetState(State::Disabled);
}

engine::GameObject* Button::target() const { return tweenTarget ? tweenTarget.get() : gameObject(); }

// The component must be enabled, and so must its collider when it has one.
bool Button::isEnabled() const {
  if (!enabled()) return false;
  const engine::Collider* c = GetComponent<engine::Collider>();
  return c == nullptr || c->enabled();
}

void Button::SetIsEnabled(bool on) {
  if (engine::Collider* c = GetComponent<engine::Collider>()) {
    c->SetEnabled(on);
  } else {
    SetEnabled(on);
  }
  SetState(on ? State::Normal : State::Disabled);
}

void Button::SetNormalSprite(std::string name) {
  normalSprite = std::move(name);
  // Entering the same state again makes SetState push the new name to the sprite.
  if (state_ == State::Normal) SetState(State::Normal);
}

void Button::OnClick() {
  if (!isEnabled() || !isActiveAndEnabled()) return;
  // The old value is put back afterwards, so a click handler that clicks another button finds
  // current naming its own button again.
  const engine::Ref<Button> previous = current;
  current = this;
  onClick.Execute();
  current = previous;
}

void Button::OnPress(bool down) {
  if (!isEnabled()) return;
  SetState(down ? State::Pressed : State::Normal);
}

void Button::OnHover(bool over) {
  if (!isEnabled()) return;
  SetState(over ? State::Hover : State::Normal);
}

void Button::OnDragOut() {
  if (isEnabled()) SetState(State::Normal);
}

void Button::SetState(State s) {
  state_ = s;
  engine::GameObject* t = target();
  Sprite* sprite = t != nullptr ? t->GetComponent<Sprite>() : nullptr;
  if (sprite == nullptr) return;
  // A state without its own picture falls back to the normal one: hovering with an empty
  // hoverSprite shows normalSprite. If that is empty too, the sprite stays as it is.
  const std::string* name = &normalSprite;
  if (s == State::Hover && !hoverSprite.empty()) name = &hoverSprite;
  if (s == State::Pressed && !pressedSprite.empty()) name = &pressedSprite;
  if (s == State::Disabled && !disabledSprite.empty()) name = &disabledSprite;
  if (!name->empty()) sprite->SetSpriteName(*name);
}

const engine::MessageTable& Button::Messages() const {
  static const engine::MessageTable table({{"OnClick", &Button::OnClick},
                                           {"OnPress", &Button::OnPress},
                                           {"OnHover", &Button::OnHover},
                                           {"OnDragOut", &Button::OnDragOut}},
                                          Component::Messages());
  return table;
}

}  // namespace ui
