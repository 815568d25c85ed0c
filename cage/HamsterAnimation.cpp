#include "cage/HamsterAnimation.h"

#include "cage/DressUp.h"
#include "engine/GameObject.h"

int32_t HamsterAnimation::GetDressHamsterNoIndex(int32_t catNo) {
  for (size_t i = 0; i < DressHamsterNoList.size(); ++i) {
    if (DressHamsterNoList[i] == catNo) return static_cast<int32_t>(i);
  }
  return -1;
}

bool HamsterAnimation::ChangeDressItemNo(int32_t type, int32_t itemNo) {
  if (itemNo < 0 || itemNo > DressUp::GetTypeMaxNum(type)) return false;
  bool found = false;
  for (DressUp* part : gameObject()->GetComponentsInChildren<DressUp>(true)) {
    if (static_cast<int32_t>(part->type) != type) continue;
    if (part->ItemNo() != itemNo) part->ItemNo(itemNo);
    found = true;
  }
  return found;
}
