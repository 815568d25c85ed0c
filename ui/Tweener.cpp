/*
 * Advances a progress value by frame time, in the current direction, and passes it through the
 * curve to the subclass's OnUpdate. Update first uses up the delay, then moves the progress and
 * handles its ends by style; Play and ResetToBeginning show the current value at once, without
 * waiting for a frame.
 */
#include "ui/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace ui {

engine::Ref<Tweener> Tweener::current;

namespace {
// Frame times summed in double still miss a round time by a hair; that hair counts as reached.
constexpr double kSlack = 1e-6;
}  // namespace

// NaN would pass through the clamp and spoil the later sums, so it counts as 0.
void Tweener::SetTweenFactor(float f) { factor_ = std::isnan(f) ? 0.0f : engine::math::Clamp01(f); }

void Tweener::Sample(float factor, bool finished) { OnUpdate(animationCurve.Evaluate(factor), finished); }

void Tweener::Play(bool forward) {
  forward_ = forward;
  if (!enabled()) {
    // A stopped tweener waits its delay again, while one already running merely takes the new
    // direction.
    started_ = false;
    SetEnabled(true);
  }
  Sample(tweenFactor(), false);
}

void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = forward_ ? 0.0 : 1.0;
  Sample(tweenFactor(), false);
}

void Tweener::Update() {
  double dt = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0.0) {
    delayLeft_ -= dt;
    if (delayLeft_ > kSlack) return;
    // Time beyond the delay already moves the tween: 0.02 s left in a 0.05 s frame leaves 0.03 s.
    dt = std::max(0.0, -delayLeft_);
    delayLeft_ = 0.0;
  }
  // Without a duration, a frame of 0.016 s moves the progress by 16, well past the end.
  const double perSecond = duration > 0.0f ? 1.0 / duration : 1000.0;
  double f = factor_ + (forward_ ? 1.0 : -1.0) * perSecond * dt;

  if (style == Style::Loop) {
    f -= std::floor(f);  // 1.25 → 0.25, −0.25 → 0.75
  } else if (style == Style::PingPong) {
    f = std::clamp(f, -1.0, 2.0);  // at most one turn per frame
    if (f > 1.0 || f < 0.0) {
      // Reflects the overshoot at the end: 1.2 becomes 0.8, now heading back.
      f = f > 1.0 ? 2.0 - f : -f;
      forward_ = !forward_;
    }
  } else if ((forward_ && f >= 1.0 - kSlack) || (!forward_ && f <= kSlack)) {
    factor_ = forward_ ? 1.0 : 0.0;
    Sample(tweenFactor(), true);
    // Disabled before the delegates run, so one that calls Play finds it stopped and can start it
    // anew.
    SetEnabled(false);
    // Saved and put back, so a tweener finishing inside another's delegates leaves the outer one
    // named.
    const engine::Ref<Tweener> previous = current;
    current = this;
    onFinished.Execute();
    current = previous;
    return;
  }
  factor_ = f;
  Sample(tweenFactor(), false);
}

}  // namespace ui
