#pragma once
// One value kept in the engine's stored settings under a fixed key, with the built-in default that
// applies while the key is absent. The forms are those the remote settings use:
//   IntSetting, FloatSetting, TextSetting   the stored value, or the default
//   InvertedFlag                           true when the stored integer is 0 or absent; stores 0 for true
//   OnFlag                                 true only when the stored integer is 1; stores 1 for true

#include <cstdint>
#include <string>

#include "engine/Prefs.h"

namespace playerdata {

struct IntSetting {
  const char* key;
  int32_t defaultValue;
  int32_t Get() const { return engine::Prefs::GetInt(key, defaultValue); }
  void Set(int32_t value) const { engine::Prefs::SetInt(key, value); }
};

struct FloatSetting {
  const char* key;
  float defaultValue;
  float Get() const { return engine::Prefs::GetFloat(key, defaultValue); }
  void Set(float value) const { engine::Prefs::SetFloat(key, value); }
};

struct TextSetting {
  const char* key;
  const char* defaultValue;
  std::string Get() const { return engine::Prefs::GetString(key, defaultValue); }
  // Whether the text is empty, without copying it (asked every frame).
  bool Empty() const { return engine::Prefs::GetStringView(key, defaultValue).empty(); }
  void Set(const std::string& value) const { engine::Prefs::SetString(key, value); }
};

struct InvertedFlag {
  const char* key;
  bool Get() const { return engine::Prefs::GetInt(key, 0) == 0; }
  void Set(bool value) const { engine::Prefs::SetInt(key, value ? 0 : 1); }
};

struct OnFlag {
  const char* key;
  bool Get() const { return engine::Prefs::GetInt(key, 0) == 1; }
  void Set(bool value) const { engine::Prefs::SetInt(key, value ? 1 : 0); }
};

}  // namespace playerdata
