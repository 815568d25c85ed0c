#pragma once
// The dressable animated hamster model. This part carries which hamster kinds can be dressed.

#include <cstdint>
#include <vector>

#include "engine/Component.h"

class HamsterAnimation : public engine::Component {
 public:
  // The hamster kinds that can be dressed, the main dress-up hamster first.
  static inline const std::vector<int32_t> DressHamsterNoList = {1, 2};

  // The position of catNo in DressHamsterNoList; -1 when it is not there.
  static int32_t GetDressHamsterNoIndex(int32_t catNo);
};
