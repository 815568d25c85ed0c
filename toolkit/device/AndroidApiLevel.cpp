#include "toolkit/device/AndroidApiLevel.h"

#include <optional>

#include "engine/World.h"
#include "toolkit/Debug.h"
#include "toolkit/android/JavaHandles.h"

namespace {

const bool kResetRegistered = (engine::World::AddStaticReset([] { AndroidApiLevel::Reset(); }), true);

constexpr const char* kVersionClass = "android.os.Build$VERSION";

}  // namespace

void AndroidApiLevel::Initialize() {
  if (isInitialized) return;
  const auto versionClass = toolkit::java::JavaClass::Find(kVersionClass);
  if (!versionClass) {
    Debug::LogError(std::string("AndroidApiLevel: the class ") + kVersionClass + " cannot be reached");
    return;
  }
  const std::optional<int32_t> level = versionClass->GetStatic<int32_t>("SDK_INT");
  if (!level) {
    Debug::LogError(std::string("AndroidApiLevel: the field SDK_INT of ") + kVersionClass + " cannot be read");
    return;
  }
  androidVersion = *level;
  isInitialized = true;
}

bool AndroidApiLevel::IsOlder() {
  Initialize();
  return androidVersion < kFirstCurrentLevel;
}

void AndroidApiLevel::Reset() {
  (void)kResetRegistered;
  androidVersion = kUnknown;
  isInitialized = false;
}
