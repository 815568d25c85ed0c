#pragma once
// The desktop's mouse as the phone's finger: a held left button is one finger, pressed where the
// button went down, moved as the mouse moves and lifted where it comes up. Each frame takes the
// finger's state for that frame; a press and release that arrive between two frames still give
// the game one frame with the finger down and one with it lifted, so a quick click is a tap.

#include <deque>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace app {

class MouseFinger {
 public:
  // Screen points are pixels from the bottom left, as the game reads touches.
  void Press(engine::Vector2 at);
  void Move(engine::Vector2 at);
  void Release(engine::Vector2 at);

  // The touches of the next frame (none while the finger is up), oldest press or release first.
  std::vector<engine::Touch> NextFrame();
  bool down() const { return down_; }

 private:
  struct Change {
    engine::TouchPhase phase;
    engine::Vector2 at;
  };
  std::deque<Change> changes_;  // presses and releases not yet given to a frame
  bool down_ = false;           // as the frames have seen it
  bool held_ = false;           // as the mouse is now
  engine::Vector2 at_;          // where the frames last saw the finger
  engine::Vector2 mouse_;       // where the mouse is now
};

}  // namespace app
