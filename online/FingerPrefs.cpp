/*
 * Keeps each hint in its own stored integer, so that at most one is on holds only for flags
 * written through SetFingerPrefsKey, which rewrites them all.
 */
#include "online/FingerPrefs.h"

#include "engine/Prefs.h"

namespace {
constexpr int32_t kTypes = static_cast<int32_t>(FingerPrefs::FingerType::Max);
}

std::string FingerPrefs::Key(int32_t type) { return FingerPrefsKey + std::to_string(type); }

bool FingerPrefs::GetFingerPrefsKey(int32_t type) { return engine::Prefs::GetInt(Key(type), 0) != 0; }

int32_t FingerPrefs::GetActiveFingerPrefsKey() {
  for (int32_t type = 0; type < kTypes; ++type) {
    if (GetFingerPrefsKey(type)) return type;
  }
  return kTypes;
}

void FingerPrefs::ClearAt(int32_t type) { engine::Prefs::SetInt(Key(type), 0); }

void FingerPrefs::SetFingerPrefsKey(int32_t index) {
  // An index outside 0 to 5 matches no hint and so turns all of them off.
  for (int32_t type = 0; type < kTypes; ++type) engine::Prefs::SetInt(Key(type), type == index ? 1 : 0);
}
