#pragma once
// The collection album. This part carries the album's size.

#include <cstdint>

#include "engine/Component.h"

class CollectionManager : public engine::Component {
 public:
  // The number of collection kinds (album pieces).
  static inline int32_t Collection_Type_Num = 44;
};
