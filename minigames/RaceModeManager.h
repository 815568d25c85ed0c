#pragma once
// The race's statics that its entry window sets before the scene "Race" loads: the difficulty
// (1 Easy, 2 Normal, 3 Hard) and the race's modes.

#include <cstdint>

class RaceModeManager {
 public:
  enum class Mode : int32_t { Ready = 0, Go = 1, Run = 2, Result = 3, Stop = 4, Tutorial = 5 };
  static inline int32_t difficult = 1;
  static void ResetStatics() { difficult = 1; }
};
