#pragma once
// The event map's stage tables: EventDataNo, set by the normal event window from its map event,
// picks which one the event map plays (1 to 4: tables 1 to 4; any other number: table 0).

#include <cstdint>

class Event1StageData {
 public:
  static inline int32_t EventDataNo = 0;
  // The event map's current stage (1-based) and page group; -1 until the map chooses them.
  static inline int32_t stageNumber = -1;
  static inline int32_t worldNumber = -1;

  static int32_t TableNumber() { return EventDataNo >= 1 && EventDataNo <= 4 ? EventDataNo : 0; }
  static void ResetStatics();
};
