/*
 * Rate-limits a held key with one static timer shared by all keys and callers, so asking twice in
 * a frame makes the wait run faster.
 */
#include "toolkit/android/bridgeplugin/AndroidManager.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Quillmarsh::Android {
namespace {

float& Wait() {
  static float waited = 0;
  // Registered once, on the first call, so that the world's static reset also clears this timer.
  static const bool registered = (engine::World::AddStaticReset([] { waited = 0; }), true);
  (void)registered;
  return waited;
}

}  // namespace

void AndroidManager::Start() { engine::Screen::SetSleepTimeout(-1); }

float AndroidManager::waitTime() { return Wait(); }

bool AndroidManager::AndroidButton(engine::KeyCode key) {
  float& waited = Wait();
  if (waited < WaitTime) {
    // With 0.25-second frames, four calls return false while the sum reaches 1.0; the fifth tests
    // the key.
    waited += engine::Time::deltaTime();
    return false;
  }
  if (engine::Application::platform() == engine::RuntimePlatform::Android && engine::Input::GetKey(key)) {
    waited = 0;
    return true;
  }
  return false;
}

}  // namespace Quillmarsh::Android
