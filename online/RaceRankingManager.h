#pragma once
// The race entry window, on the event-window pattern; its ranking half is inert.

#include <cstdint>

#include "online/EventWindowBase.h"

class RaceRankingManager : public EventWindowBase {
 public:
  static inline int32_t EventId = -1;  // -1 while no race is known
};
