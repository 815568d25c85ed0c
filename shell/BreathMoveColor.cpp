/*
 * Start saves the sprite's colour and picks the setter; each Update advances the phase, blends the
 * two colours and calls the setter if there is one. The phase runs even without a sprite.
 */
#include "shell/BreathMoveColor.h"

#include <cmath>
#include <numbers>

#include "engine/Time.h"

namespace {

void SetSpriteColor(BreathMoveColor& pulse, const engine::Color& color) {
  if (pulse.uiSpriteTarget) pulse.uiSpriteTarget->SetColor(color);
}

}  // namespace

void BreathMoveColor::Start() {
  if (!uiSpriteTarget) return;
  defaultColor = uiSpriteTarget->color();
  updateSprite = &SetSpriteColor;
}

void BreathMoveColor::Update() {
  animationCurve += speed * engine::Time::deltaTime() * 2 * std::numbers::pi_v<float>;
  // 100 π is 50 whole turns, so subtracting it leaves the cosine where it was.
  if (animationCurve > CurveWrap) animationCurve -= CurveWrap;
  // The weight is 1 at phase 0 (own colour), 0.5 at π/2 and 0 at π (aimColor).
  const float w = 0.5f + 0.5f * std::cos(animationCurve);
  const engine::Color c{defaultColor.r * w + aimColor.r * (1 - w), defaultColor.g * w + aimColor.g * (1 - w),
                        defaultColor.b * w + aimColor.b * (1 - w), defaultColor.a * w + aimColor.a * (1 - w)};
  if (updateSprite != nullptr) updateSprite(*this, c);
}
