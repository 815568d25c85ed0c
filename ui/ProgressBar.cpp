/*
 * Passes each new value through Snap, and only a value that differs from the stored one updates
 * the fill and runs the delegates.
 */
#include "ui/ProgressBar.h"

#include <cmath>

namespace ui {

engine::Ref<ProgressBar> ProgressBar::current;

void ProgressBar::Start() { Show(); }

float ProgressBar::Snap(float v) const {
  // NaN equals nothing, itself included, so it would pass for a change at every call.
  v = std::isnan(v) ? 0.0f : engine::math::Clamp01(v);
  if (steps_ > 1) {
    const float last = static_cast<float>(steps_ - 1);
    // With 5 steps last is 4, so 0.6 becomes 2.4, rounds to 2 and gives 0.5.
    v = std::round(v * last) / last;
  }
  return v;
}

void ProgressBar::SetValue(float v) {
  v = Snap(v);
  if (v == value_) return;
  value_ = v;
  Show();
  const engine::Ref<ProgressBar> previous = current;
  current = this;
  onChange.Execute();
  current = previous;
}

void ProgressBar::SetNumberOfSteps(int steps) {
  steps_ = steps > 1 ? steps : 0;
  SetValue(value_);
}

void ProgressBar::Show() {
  if (foregroundWidget) foregroundWidget->SetFillAmount(value_);
}

}  // namespace ui
