#pragma once
// A value from 0 to 1 shown by a foreground sprite's fill. With steps (two or more) the value
// snaps to the nearest of that many evenly spaced values. A change of value runs the on-change
// delegates while ProgressBar::current names the bar.

#include "engine/Component.h"
#include "ui/EventDelegate.h"
#include "ui/Sprite.h"

namespace ui {

class ProgressBar : public engine::Component {
 public:
  engine::Ref<Sprite> foregroundWidget;
  EventDelegateList onChange;

  // The bar (or slider) whose delegates are running: "the slider being moved".
  static engine::Ref<ProgressBar> current;

  float value() const { return value_; }
  void SetValue(float v);
  int numberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int steps);

  void Start() override;

 private:
  float Snap(float v) const;
  void Show();

  float value_ = 1;
  int steps_ = 0;
};

}  // namespace ui
