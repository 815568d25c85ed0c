/*
 * Feeds KeyDebounce from the late frame step, with `span` as the time left before Execute may run
 * again.
 */
#include "toolkit/android/AndroidButton.h"

#include "toolkit/android/KeyDebounce.h"

namespace Quill::Android {

void AndroidButton::OnApplicationPause(bool paused) {
  if (!paused) span = 0;
}

void AndroidButton::LateUpdate() {
  const bool fire = KeyDebounce::Step(span, [this] { return execute || engine::Input::GetKeyDown(keyCode); });
  if (!fire) return;
  // Cleared before the call, so that a ForceExecute made inside Execute stays pending for a later
  // frame.
  execute = false;
  Execute();
}

}  // namespace Quill::Android
