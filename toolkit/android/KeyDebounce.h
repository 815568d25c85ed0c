#pragma once
// The one-second debounce of the hardware-key components, run in their late frame step and only
// when the platform is Android (nothing at all happens elsewhere): the time left counts down by
// the frame time; once it has run out, a trigger restarts it and lets the action run.

#include <functional>

namespace Quill::Android {

class KeyDebounce {
 public:
  static constexpr float Span = 1.0f;

  // True when the action runs this frame. `trigger` is asked only once the time has run out.
  static bool Step(float& span, const std::function<bool()>& trigger);
  static bool OnAndroid();
};

}  // namespace Quill::Android
