#pragma once
// A colour pulse on a sprite: the sprite starts at its own colour and blends to `aimColor` and
// back `speed` times a second. The phase `animationCurve` is public so that several pulses can
// be put in step by copying it.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class BreathMoveColor : public engine::Component {
 public:
  using ColorSetter = void (*)(BreathMoveColor& pulse, const engine::Color& color);

  engine::Color aimColor;
  engine::Ref<ui::Sprite> uiSpriteTarget;         // optional: without it nothing is drawn
  ColorSetter updateSprite = nullptr;             // the colour setter, chosen on the first frame
  float animationCurve = 0;                       // the phase, radians
  engine::Color defaultColor;                     // the sprite's own, taken on the first frame
  float speed = 0;                                // pulses per second
  static constexpr float CurveWrap = 314.15927f;  // 100 π

  void Start() override;
  void Update() override;
};
