#pragma once
// Where the widgets the screen shows now lie, in the stand-in screen's pixels (640 × 1136, y
// down), in painting order: for layout checks (on screen, side by side, one above another).
// A label is the box of its printed text, not of its widget; an empty label is left out.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace testsupport {

struct ScreenBox {
  std::string path;  // the widget's object path from its root, "UI Root/Header/Score"
  float left, top, right, bottom;
  size_t painted;  // the place in the painting order

  bool Overlaps(const ScreenBox& other, float margin = 0.5f) const;
  bool Inside(const ScreenBox& other, float margin = 1.0f) const;
};

std::vector<ScreenBox> ScreenBoxes();
// The object path a box names.
std::string ScreenBoxPathOf(const engine::GameObject& object);

// The touch areas of the widgets under `scope` that take taps now (an active touch box with a
// button or a touch relay), in the same pixels; those inside a scrolling list, which brings them
// into view, are left out. `painted` is 0.
std::vector<ScreenBox> TapBoxes(const engine::GameObject& scope);

// The screen itself.
ScreenBox WholeScreen();

}  // namespace testsupport
