#include "cage/DressUp.h"

int32_t DressUp::GetTypeMaxNum(Type type) { return GetTypeMaxNum(static_cast<int32_t>(type)); }

int32_t DressUp::GetTypeMaxNum(int32_t type) {
  if (type < 0 || type >= static_cast<int32_t>(TypeItemMax.size())) return 0;
  return TypeItemMax[static_cast<size_t>(type)];
}
