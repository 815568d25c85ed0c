#pragma once
// Stage records and the normal world's stage table. A record is 17 texts in the order of
// DataOffset: fields 0 to 15 are decimal integers, field 16 the board layout (one character per
// cell, row by row from the top). A table is a flat text array; stage n (from 1) is entries
// 17 (n - 1) to 17 (n - 1) + 16. Besides the normal table StageData holds the single records of
// the endless event, the user-made stage and the editor's test play, the tutorial colour records
// and the flags other scenes set before a stage. Everything is static and lasts for the run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

class StageData : public engine::Component {
 public:
  enum class DataOffset : int32_t {
    BlockColorTotal,
    TouchTotal,
    ScoreTotal,
    Star1,
    Star2,
    TimeTotal,
    ClearBlockExistTotal,
    ClearBlockA,
    ClearBlockB,
    ClearBlockC,
    ReleaseColor1,
    ReleaseColor2,
    ReleaseColor3,
    ReleaseColor4,
    ReleaseColor5,
    ReleaseColor6,
    Blocks,
    Total,
  };
  static constexpr int32_t kRecordLength = static_cast<int32_t>(DataOffset::Total);

  // The first colours of a tutorial stage's board (index x + 9 y) and its refill queue, read in
  // layers of 9 (entry x + 9 k is the (k + 1)-th colour dropped into column x; 9 = random).
  struct TutorialStageData {
    int32_t stageNo = 0;
    std::vector<int32_t> FirstColor;
    std::vector<int32_t> NextColor;
  };

  static inline int32_t stageNumber = -1;
  static inline int32_t worldNumber = -1;
  static inline bool endlessEventFlag = false;
  static inline bool oldMapEventFlag = false;
  static inline bool NotUpdateFlag = false;
  static inline bool OldMapFlag = false;
  static std::vector<std::string> endlessEventStageData;
  static std::vector<std::string> CreateEventStageData;
  static std::vector<std::string> TryStageData;
  static std::vector<TutorialStageData> tutorialStageData;

  // One field of the record being played, as the editor reads it: the user-made record while
  // StageModeManager::CreateFlag is set, else the test-play record while TryFlag is set (index
  // ignored for both), else the normal table. Empty text for an entry past the table's end.
  static std::string Get(int32_t index, int32_t field);
  static const std::vector<std::string>& data();
  static int32_t stageTotal();

  static bool EndlessEventFlag() { return endlessEventFlag; }
  static void SetEndlessEventFlag(bool value);
  static bool OldMapEventFlag() { return oldMapEventFlag; }
  static void SetOldMapEventFlag(bool value);
  // Event tickets are never offered: always false, and setting it changes nothing.
  static bool EventTicketFlag() { return false; }
  static void SetEventTicketFlag(bool) {}

  // Position of the tutorial record of a normal-world stage, or -1 (other worlds, endless plays).
  static int32_t InitTutorialStageData(int32_t stageNo);
  // A copy of that record's refill queue; none for a position outside the list.
  static std::optional<std::vector<int32_t>> GetTutorialStageData(int32_t index);

  // Prepares the endless-event record: colours, time, and a height x width layout of "0".
  static void SetEventStageData(int32_t eventBlockColorTotal, int32_t eventStageTime, int32_t eventStageHeight,
                                int32_t eventStageWidth);
  // Replace the user-made or test-play record with a parsed stage text.
  static void SetCreateStageData(std::string_view text);
  static void SetTryStageData(std::string_view text);
  // The stage text form: drop "+\n", then line feeds and double quotes, then split at commas
  // (empty pieces stay).
  static std::vector<std::string> ParseStageText(std::string_view text);

  // The record every single-record table starts from: 5 colours, 60 seconds, a 9 x 9 field of
  // normal cells between two wall rows.
  static std::vector<std::string> DefaultRecord();
  // Entry 17 index + field of a table, or none when record `index` is not whole in it.
  static std::optional<std::string> Field(const std::vector<std::string>& table, int32_t index, int32_t field);
  static int32_t StageCount(const std::vector<std::string>& table) {
    return static_cast<int32_t>(table.size() / kRecordLength);
  }

  // Back to the state at the start of a run (tests).
  static void ResetStatics();
};
