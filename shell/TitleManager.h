#pragma once
// The title scene's manager. Its statics say whether the promotion of the maker's other hamster
// app runs and the chance in percent of showing it on later visits; both come from the remote
// settings.

#include <cstdint>

class TitleManager {
 public:
  static bool IsBramblesnug;
  static int32_t BramblesnugPercent;

  static void Reset();
};
