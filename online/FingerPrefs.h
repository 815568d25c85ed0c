#pragma once
// The stored hint flags that point the player at one feature at a time (a pointing finger on the
// hub's button): one stored integer per hint under "FingerPrefsKey" followed by the hint's number.

#include <cstdint>
#include <string>

class FingerPrefs {
 public:
  enum class FingerType : int32_t { NormalEvent = 0, WeeklyEvent, Difficlt, Visit, BattleEvent, GuildEvent, Max };

  static constexpr const char* FingerPrefsKey = "FingerPrefsKey";

  // Whether the hint's stored flag (default 0) is not 0.
  static bool GetFingerPrefsKey(int32_t type);
  static bool GetFingerPrefsKey(FingerType type) { return GetFingerPrefsKey(static_cast<int32_t>(type)); }
  // The first hint from 0 to 5 that is on, else 6.
  static int32_t GetActiveFingerPrefsKey();
  static void ClearAt(int32_t type);
  static void ClearAt(FingerType type) { ClearAt(static_cast<int32_t>(type)); }
  // Turns on the one hint `index` and every other one off.
  static void SetFingerPrefsKey(int32_t index);

 private:
  static std::string Key(int32_t type);
};
