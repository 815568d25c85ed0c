#pragma once
// Sizes of UI widgets as the helper components compare them.

#include "engine/Math.h"
#include "ui/Widget.h"

namespace Quill {

class WimbletUtility {
 public:
  // The widget's drawn size (right − left, top − bottom); (0, 0) for none.
  static engine::Vector2 DrawingSize(const ui::Widget* widget);
  // Equal when the squared length of their difference is below 1e-10.
  static bool SameSize(engine::Vector2 a, engine::Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
  // Each axis divided by its rate; 0 on an axis whose rate is 0.
  static engine::Vector2 DivideByRate(engine::Vector2 size, engine::Vector2 rate) {
    return {rate.x == 0 ? 0.0f : size.x / rate.x, rate.y == 0 ? 0.0f : size.y / rate.y};
  }
};

}  // namespace Quill
