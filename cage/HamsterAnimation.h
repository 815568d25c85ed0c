#pragma once
// The dressable animated hamster model of the playground: a hamster actor whose motions are
// played by animators. This part carries which hamster kinds can be dressed.

#include <cstdint>
#include <vector>

#include "cage/CatManager.h"

class HamsterAnimation : public CatManager {
 public:
  // The hamster kinds that can be dressed, the main dress-up hamster first.
  static inline const std::vector<int32_t> DressHamsterNoList = {1, 2};

  HamsterAnimation() { animationFlag = true; }

  // The position of catNo in DressHamsterNoList; -1 when it is not there.
  static int32_t GetDressHamsterNoIndex(int32_t catNo);

  // Puts item itemNo (0 none) of dress type `type` on every dress part of that type under the
  // hamster; false when the hamster has no such part or the item does not exist.
  bool ChangeDressItemNo(int32_t type, int32_t itemNo);

  // The dress parts' volume buttons of the dress window; the dress parts come with the dress-up
  // window.
  void ChangeVolumehead() {}
  void ChangeVolumeclothes() {}
  void ChangeVolumeface() {}
};
