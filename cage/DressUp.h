#pragma once
// One dress part of the animated hamster. This part carries the dress types and the number of
// dress items of each type.

#include <array>
#include <cstdint>

#include "engine/Component.h"

class DressUp : public engine::Component {
 public:
  enum class Type : int32_t { head = 0, clothes = 1, face = 2, Max = 3 };

  // Items per type: head, clothes, face, and none for Max.
  static constexpr std::array<int32_t, 4> TypeItemMax = {16, 16, 16, 0};

  // The number of dress items of a type; 0 for a type outside the table.
  static int32_t GetTypeMaxNum(Type type);
  static int32_t GetTypeMaxNum(int32_t type);
};
