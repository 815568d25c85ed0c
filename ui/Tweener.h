#pragma once
// Base of the widget tweeners: components that move one property from `from` to `to` over
// `duration` seconds, after `delay`, shaped by an animation curve over the progress 0 … 1
// (linear unless set). Enabled means running; a tweener disables itself when a one-time run
// reaches its end, and then runs its on-finished delegates while Tweener::current names it.
// Loop restarts at the beginning, ping-pong turns round at each end; neither finishes.
//
// PlayForward / PlayReverse set the direction and start it running from where it stands.
// ResetToBeginning puts it back to the start of its direction (0 forward, 1 in reverse) and
// waits its delay again. A duration of 0 jumps to the end at the next frame.

#include "engine/Component.h"
#include "ui/AnimationCurve.h"
#include "ui/EventDelegate.h"

namespace ui {

class Tweener : public engine::Component {
 public:
  enum class Style { Once, Loop, PingPong };

  Style style = Style::Once;
  AnimationCurve animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
  bool ignoreTimeScale = false;  // run on unscaled frame time
  float delay = 0;
  float duration = 1;
  EventDelegateList onFinished;

  // The tweener whose on-finished delegates are running.
  static engine::Ref<Tweener> current;

  float tweenFactor() const { return static_cast<float>(factor_); }
  void SetTweenFactor(float f);
  bool playingForward() const { return forward_; }

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle() { Play(!forward_); }
  void ResetToBeginning();
  // Shows the value at progress `factor` (0 … 1) without changing the run.
  void Sample(float factor, bool finished);

  void Update() override;

 protected:
  // Applies the curve-shaped progress (0 at `from`, 1 at `to`; may overshoot).
  virtual void OnUpdate(float shaped, bool finished) = 0;

 private:
  double factor_ = 0;  // summed in double so that whole durations end on their frame
  double delayLeft_ = 0;
  bool forward_ = true;
  bool started_ = false;
};

}  // namespace ui
