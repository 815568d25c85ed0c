#pragma once
// The event map's stage tables, built into the game: table 0 of 30 stages and tables 1 to 4 of 50
// stages each, in the record form of every stage table (17 texts a stage). EventDataNo, set by the
// normal event window from its map event, picks which one the event map plays (1 to 4: tables 1
// to 4; any other number: table 0). The tables are written by tools/event_stage_tables.py
// (Event1StageDataTables.cpp) and never change during a run.

#include <cstdint>
#include <string>
#include <vector>

class Event1StageData {
 public:
  static inline int32_t EventDataNo = 0;
  // The event map's current stage (1-based) and page group; -1 until the map chooses them.
  static inline int32_t stageNumber = -1;
  static inline int32_t worldNumber = -1;

  static const std::vector<std::string> data0;
  static const std::vector<std::string> data1;
  static const std::vector<std::string> data2;
  static const std::vector<std::string> data3;
  static const std::vector<std::string> data4;

  static int32_t TableNumber() { return EventDataNo >= 1 && EventDataNo <= 4 ? EventDataNo : 0; }
  // The table EventDataNo picks, and its number of stages.
  static const std::vector<std::string>& GetEventData();
  static int32_t stageTotal() { return static_cast<int32_t>(GetEventData().size() / 17); }
  static void ResetStatics();
};
