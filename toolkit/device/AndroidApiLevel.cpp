/*
 * Caches the device's API level in shared statics: IsOlder calls Initialize before comparing, and
 * Reset puts back the unread state.
 */
#include "toolkit/device/AndroidApiLevel.h"

#include <optional>
#include <string>

#include "device/JavaBridge.h"
#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/android/JavaFailure.h"

ENGINE_STATIC_RESET([] { AndroidApiLevel::Reset(); });

void AndroidApiLevel::Initialize() {
  if (isInitialized) return;
  std::string failure;
  const std::optional<int32_t> level = toolkit::java::Try<int32_t>(
      [] { return device::JavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT"); }, &failure);
  if (!level) {
    Debug::LogError(failure);
    return;
  }
  androidVersion = *level;
  isInitialized = true;
}

bool AndroidApiLevel::IsOlder() {
  Initialize();
  // After a failed read the level is still 999, and 999 < 26 makes this false.
  return androidVersion < kFirstCurrentLevel;
}

void AndroidApiLevel::Reset() {
  androidVersion = kUnknown;
  isInitialized = false;
}
