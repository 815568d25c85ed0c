#pragma once
// The map's list of stage icons by slot (stage - 1) mod 400.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "map/StageIcon.h"

class StageIconManager : public engine::Component {
 public:
  std::vector<engine::Ref<StageIcon>> stageIconList;

  // The icon in a slot, or null for an empty slot or one outside the list.
  StageIcon* Slot(int32_t slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= stageIconList.size()) return nullptr;
    return stageIconList[static_cast<size_t>(slot)].get();
  }
};
