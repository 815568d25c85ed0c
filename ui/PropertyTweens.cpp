#include "ui/PropertyTweens.h"

#include "engine/GameObject.h"
#include "ui/Panel.h"
#include "ui/Widget.h"

namespace ui {
namespace {

engine::Vector3 Blend(const engine::Vector3& a, const engine::Vector3& b, float t) { return a + (b - a) * t; }

}  // namespace

engine::Vector3 PositionTween::value() const {
  return worldSpace ? transform().position() : transform().localPosition();
}

void PositionTween::SetValue(const engine::Vector3& v) {
  if (worldSpace) transform().SetPosition(v); else transform().SetLocalPosition(v);
}

void PositionTween::OnUpdate(float shaped, bool finished) { SetValue(finished && shaped == 1.0f ? to : Blend(from, to, shaped)); }

engine::Vector3 ScaleTween::value() const { return transform().localScale(); }
void ScaleTween::SetValue(const engine::Vector3& v) { transform().SetLocalScale(v); }
void ScaleTween::OnUpdate(float shaped, bool finished) { SetValue(finished && shaped == 1.0f ? to : Blend(from, to, shaped)); }

engine::Vector3 RotationTween::value() const { return transform().localEulerAngles(); }
void RotationTween::SetValue(const engine::Vector3& v) { transform().SetLocalEulerAngles(v); }
void RotationTween::OnUpdate(float shaped, bool finished) { SetValue(finished && shaped == 1.0f ? to : Blend(from, to, shaped)); }

float AlphaTween::value() const {
  if (const Widget* w = GetComponent<Widget>()) return w->alpha();
  if (const Panel* p = GetComponent<Panel>()) return p->alpha();
  return 1;
}

void AlphaTween::SetValue(float a) {
  if (Widget* w = GetComponent<Widget>()) {
    w->SetAlpha(a);
  } else if (Panel* p = GetComponent<Panel>()) {
    p->SetAlpha(a);
  }
}

void AlphaTween::OnUpdate(float shaped, bool finished) {
  SetValue(finished && shaped == 1.0f ? to : from + (to - from) * shaped);
}

engine::Color ColorTween::value() const {
  const Widget* w = GetComponent<Widget>();
  return w != nullptr ? w->color() : engine::Color::white();
}

void ColorTween::SetValue(const engine::Color& c) {
  if (Widget* w = GetComponent<Widget>()) w->SetColor(c);
}

void ColorTween::OnUpdate(float shaped, bool finished) {
  SetValue(finished && shaped == 1.0f ? to : engine::Color::Lerp(from, to, shaped));
}

}  // namespace ui
