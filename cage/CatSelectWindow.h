#pragma once
// The hamster list window. This part carries the new-hamster marks the header bar's badge reads.

#include <cstdint>
#include <vector>

#include "engine/Component.h"

class CatSelectWindow : public engine::Component {
 public:
  // One entry per hamster kind: 1 while that kind carries the new-hamster mark.
  static inline std::vector<int32_t> newFlagList;

  // True when any entry of newFlagList is 1 (false for an empty list).
  static bool CheckNewHamster();
  static void ResetStatics();
};
