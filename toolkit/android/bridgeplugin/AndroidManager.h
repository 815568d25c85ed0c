#pragma once
// The bridge plug-in layer's manager: kept through scene loads, it keeps the screen awake from
// its first frame, and holds the held-key gate its users ask once per frame.

#include "engine/Input.h"
#include "toolkit/android/DontDestroyAndroidSingleton.h"

namespace Quillmarsh::Android {

class AndroidManager : public Quillmarsh::Singleton::DontDestroyAndroidSingleton<AndroidManager> {
 public:
  static constexpr const char* PluginPackage = kPluginPackage;
  static constexpr float WaitTime = 1.0f;

  void Start() override;

  // Once per frame: false while less than WaitTime seconds of calls have passed since start or
  // since the last true (each call adds the frame time); then true when on Android the key is
  // held, which starts the wait again. Holding the key answers true once per second.
  static bool AndroidButton(engine::KeyCode key);

  static float waitTime();
};

}  // namespace Quillmarsh::Android
