#pragma once
// The difficult world's stage table (from the stage asset) and its current stage and map page.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

class DifficultStageData : public engine::Component {
 public:
  static inline int32_t worldNumber = -1;
  static inline int32_t stageNumber = -1;

  static const std::vector<std::string>& data();
  static int32_t stageTotal();
  // Entry 17 index + field of the table; empty text past its end.
  static std::string Get(int32_t index, int32_t field);

  static void ResetStatics() {
    worldNumber = -1;
    stageNumber = -1;
  }
};
