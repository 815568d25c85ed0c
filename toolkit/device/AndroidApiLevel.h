#pragma once
// The device's Android API level, read once through the Java bridge. A level that cannot be read
// stays 999, which counts as current; a failed read is tried again on the next call.

#include <cstdint>

class AndroidApiLevel {
 public:
  static constexpr int32_t kUnknown = 999;
  static constexpr int32_t kFirstCurrentLevel = 26;

  static inline int32_t androidVersion = kUnknown;
  static inline bool isInitialized = false;

  // Reads "SDK_INT" of "android.os.Build$VERSION" unless that already succeeded; a failure is
  // logged as an error.
  static void Initialize();
  // Initialize(), then whether the level is below 26.
  static bool IsOlder();
  static void Reset();
};
