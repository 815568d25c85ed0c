/*
 * Binds the generic tween to a transform, widget or panel. In each class value() reads the same
 * property that SetValue writes, so a start or end taken from the current value fits what the
 * tween later sets. Components are looked up at each call, not held.
 */
#include "ui/PropertyTweens.h"

#include "engine/GameObject.h"
#include "ui/Panel.h"
#include "ui/Widget.h"

namespace ui {

engine::Vector3 PositionTween::value() const {
  return worldSpace ? transform().position() : transform().localPosition();
}

void PositionTween::SetValue(const engine::Vector3& v) {
  if (worldSpace) transform().SetPosition(v);
  else transform().SetLocalPosition(v);
}

engine::Vector3 ScaleTween::value() const { return transform().localScale(); }
void ScaleTween::SetValue(const engine::Vector3& v) { transform().SetLocalScale(v); }

engine::Vector3 RotationTween::value() const { return transform().localEulerAngles(); }
void RotationTween::SetValue(const engine::Vector3& v) { transform().SetLocalEulerAngles(v); }

float AlphaTween::value() const {
  if (const Widget* w = GetComponent<Widget>()) return w->alpha();
  if (const Panel* p = GetComponent<Panel>()) return p->alpha();
  return 1;
}

void AlphaTween::SetValue(const float& a) {
  // Same order as in value(): with both on the object, the widget is faded and the panel left
  // alone. With neither, nothing happens.
  if (Widget* w = GetComponent<Widget>()) {
    w->SetAlpha(a);
  } else if (Panel* p = GetComponent<Panel>()) {
    p->SetAlpha(a);
  }
}

engine::Color ColorTween::value() const {
  const Widget* w = GetComponent<Widget>();
  return w != nullptr ? w->color() : engine::Color::white();
}

void ColorTween::SetValue(const engine::Color& c) {
  // Without a widget the colour is dropped, and value() reports white.
  if (Widget* w = GetComponent<Widget>()) w->SetColor(c);
}

}  // namespace ui
