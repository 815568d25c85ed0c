/*
 * Moves the shown score halfway to the real one per update, snapping once within a point, and
 * prints its whole part.
 */
#include "puzzle/stages/Score.h"

#include <string>

void Score::Update() {
  const float target = static_cast<float>(currentValue);
  workValue += (target - workValue) * 0.5f;
  if (!(workValue < target - 1.0f)) workValue = target;
  if (ui::Label* label = numberLabel.get()) label->SetText(std::to_string(static_cast<int64_t>(workValue)));
}
