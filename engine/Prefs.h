#pragma once
// Stored settings: 32-bit integers, 32-bit floats and texts by key in one namespace. Changes
// live in memory until Save (the app also saves on pause and quit). The store is a file in the
// app data folder written atomically, in two alternating generations with a checksum: a
// damaged newest file is detected and the previous generation is read instead.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");
  // GetString without a copy, for values read every frame: valid until the store next changes.
  static std::string_view GetStringView(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store if anything changed; false (with a logged error) when the write failed.
  static bool Save();

  // The store's file name inside the app data folder ("prefs" → prefs.0 and prefs.1).
  static constexpr const char* kFileStem = "prefs";
  // Forgets the in-memory store; the next read loads from the current app data folder.
  static void Reset();
};

}  // namespace engine
