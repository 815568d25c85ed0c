#pragma once
// The 32 decoration pieces, made from one inactive template at scene start: in the player's cage
// one copy per decoration number, shown when placed; in a visited cage one copy per layout entry.

#include <vector>

#include "cage/FurnitureManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class DecorationManager : public engine::Component {
 public:
  static constexpr int32_t DecorationNum = 32;

  engine::Ref<FurnitureManager> decorationBase;
  std::vector<engine::Ref<FurnitureManager>> decorationList;

  void Awake() override;
};
