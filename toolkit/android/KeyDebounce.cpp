/*
 * Counts down the caller's `span` and restarts it when the trigger fires.
 */
#include "toolkit/android/KeyDebounce.h"

#include "engine/Application.h"
#include "engine/Time.h"

namespace Quill::Android {

bool KeyDebounce::OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

bool KeyDebounce::Step(float& span, const std::function<bool()>& trigger) {
  if (!OnAndroid()) return false;
  if (span > 0) span -= engine::Time::deltaTime();
  // With frames of 0.25 s, a run sets 1.0 and the fourth frame after it reaches 0 and asks the
  // trigger again.
  if (span > 0 || !trigger()) return false;
  span = Span;
  return true;
}

}  // namespace Quill::Android
