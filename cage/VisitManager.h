#pragma once
// Visits to other players' cages. This part carries the mode flag every cage component reads.

#include "engine/Component.h"

class VisitManager : public engine::Component {
 public:
  // The cage scene shows another player's cage.
  static inline bool VisitMode = false;
};
