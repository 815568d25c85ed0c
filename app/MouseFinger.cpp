/*
 * Turns mouse events, which may come several to a frame, into at most one touch per frame: queued
 * presses and releases go first, one a frame, and only then does a finger that is down follow the
 * mouse.
 */
#include "app/MouseFinger.h"

namespace app {

void MouseFinger::Press(engine::Vector2 at) {
  if (held_) return;
  held_ = true;
  mouse_ = at;
  changes_.push_back({engine::TouchPhase::Began, at});
}

void MouseFinger::Move(engine::Vector2 at) { mouse_ = at; }

void MouseFinger::Release(engine::Vector2 at) {
  if (!held_) return;
  held_ = false;
  mouse_ = at;
  changes_.push_back({engine::TouchPhase::Ended, at});
}

std::vector<engine::Touch> MouseFinger::NextFrame() {
  engine::Touch touch;
  if (!changes_.empty()) {
    const Change change = changes_.front();
    changes_.pop_front();
    touch.phase = change.phase;
    touch.position = change.at;
    // A new press has no earlier point to measure from, so its delta is zero.
    touch.deltaPosition = down_ ? change.at - at_ : engine::Vector2{};
    down_ = change.phase == engine::TouchPhase::Began;
    at_ = change.at;
    return {touch};
  }
  if (!down_) return {};
  // Between press and release the finger follows the mouse.
  const engine::Vector2 delta = mouse_ - at_;
  touch.phase = delta.x == 0 && delta.y == 0 ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved;
  touch.position = mouse_;
  touch.deltaPosition = delta;
  at_ = mouse_;
  return {touch};
}

}  // namespace app
