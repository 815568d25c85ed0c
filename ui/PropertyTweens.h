#pragma once
// The widget tweeners: position, scale and rotation of their object, alpha and colour of its
// widget (an alpha tween on a panel's object fades the panel).

#include "engine/Math.h"
#include "ui/Tweener.h"

namespace ui {

class PositionTween : public Tweener {
 public:
  engine::Vector3 from, to;
  bool worldSpace = false;

  engine::Vector3 value() const;
  void SetValue(const engine::Vector3& v);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float shaped, bool finished) override;
};

class ScaleTween : public Tweener {
 public:
  engine::Vector3 from = engine::Vector3::one();
  engine::Vector3 to = engine::Vector3::one();

  engine::Vector3 value() const;
  void SetValue(const engine::Vector3& v);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float shaped, bool finished) override;
};

// Euler angles in degrees, blended angle by angle (from 0 to 720 turns twice).
class RotationTween : public Tweener {
 public:
  engine::Vector3 from, to;

  engine::Vector3 value() const;
  void SetValue(const engine::Vector3& v);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float shaped, bool finished) override;
};

class AlphaTween : public Tweener {
 public:
  float from = 1;
  float to = 1;

  // The alpha of the widget on the object, else of its panel (1 with neither).
  float value() const;
  void SetValue(float a);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float shaped, bool finished) override;
};

class ColorTween : public Tweener {
 public:
  engine::Color from = engine::Color::white();
  engine::Color to = engine::Color::white();

  engine::Color value() const;
  void SetValue(const engine::Color& c);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }

 protected:
  void OnUpdate(float shaped, bool finished) override;
};

}  // namespace ui
