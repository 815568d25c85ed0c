/*
 * Passes span and an Escape key test to the shared debounce step each late update, running Execute
 * when it returns true.
 */
#include "toolkit/android/AndroidBackButton.h"

#include "engine/Input.h"
#include "toolkit/android/KeyDebounce.h"

namespace Quill::Android {

void AndroidBackButton::OnApplicationPause(bool paused) {
  if (!paused) span = 0;
}

void AndroidBackButton::LateUpdate() {
  if (KeyDebounce::Step(span, [] { return engine::Input::GetKeyDown(engine::KeyCode::Escape); })) Execute();
}

}  // namespace Quill::Android
