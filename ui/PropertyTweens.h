#pragma once
// The widget tweeners: position, scale and rotation of their object, alpha and colour of its
// widget (an alpha tween on a panel's object fades the panel).

#include "engine/Math.h"
#include "ui/Tweener.h"

namespace ui {

// The straight blend of two values of a tweened property, at t (not clamped).
inline engine::Vector3 BlendProperty(const engine::Vector3& a, const engine::Vector3& b, float t) {
  return engine::Vector3::Lerp(a, b, t);
}
inline float BlendProperty(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Color BlendProperty(const engine::Color& a, const engine::Color& b, float t) {
  return engine::Color::Lerp(a, b, t);
}

// A tweener of one property of type T: each step sets the property to the blend of from and to
// at the shaped time, and to `to` itself when a play finishes at its end.
template <class T>
class PropertyTween : public Tweener {
 public:
  T from, to;

  virtual T value() const = 0;
  virtual void SetValue(const T& v) = 0;
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  explicit PropertyTween(const T& initial) : from(initial), to(initial) {}
  void OnUpdate(float shaped, bool finished) override {
    SetValue(finished && shaped == 1.0f ? to : BlendProperty(from, to, shaped));
  }
};

class PositionTween : public PropertyTween<engine::Vector3> {
 public:
  PositionTween() : PropertyTween(engine::Vector3{}) {}

  bool worldSpace = false;

  engine::Vector3 value() const override;
  void SetValue(const engine::Vector3& v) override;
};

class ScaleTween : public PropertyTween<engine::Vector3> {
 public:
  ScaleTween() : PropertyTween(engine::Vector3::one()) {}

  engine::Vector3 value() const override;
  void SetValue(const engine::Vector3& v) override;
};

// Euler angles in degrees, blended angle by angle (from 0 to 720 turns twice).
class RotationTween : public PropertyTween<engine::Vector3> {
 public:
  RotationTween() : PropertyTween(engine::Vector3{}) {}

  engine::Vector3 value() const override;
  void SetValue(const engine::Vector3& v) override;
};

class AlphaTween : public PropertyTween<float> {
 public:
  AlphaTween() : PropertyTween(1.0f) {}

  // The alpha of the widget on the object, else of its panel (1 with neither).
  float value() const override;
  void SetValue(const float& a) override;
};

class ColorTween : public PropertyTween<engine::Color> {
 public:
  ColorTween() : PropertyTween(engine::Color::white()) {}

  engine::Color value() const override;
  void SetValue(const engine::Color& c) override;
};

}  // namespace ui
