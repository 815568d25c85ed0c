#include "cage/HamsterAnimation.h"

int32_t HamsterAnimation::GetDressHamsterNoIndex(int32_t catNo) {
  for (size_t i = 0; i < DressHamsterNoList.size(); ++i) {
    if (DressHamsterNoList[i] == catNo) return static_cast<int32_t>(i);
  }
  return -1;
}
