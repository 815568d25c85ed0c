/*
 * Looks up stage records in flat arrays of text and keeps the statics that other scenes set before
 * a stage. Get picks the table from StageModeManager's flags and Field does the bounds-checked
 * lookup; the normal table is owned by StageDataExtra, while the single records live here and are
 * replaced or edited by the setters. InitTutorialStageData turns a stage number into a position
 * for GetTutorialStageData. Both event setters write NotUpdateFlag, which switches the tutorial
 * records off, so they have to run before the tutorial lookup.
 */
#include "puzzle/stages/StageData.h"

#include "engine/World.h"
#include "map/WorldManager.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/DifficultStageData.h"
#include "puzzle/stages/StageDataExtra.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/FridayEventStageData.h"
#include "puzzle/stages/MondayEventStageData.h"
#include "puzzle/stages/SundayEventStageData.h"
#include "puzzle/stages/ThursdayEventStageData.h"
#include "puzzle/stages/TuesdayEventStageData.h"
#include "puzzle/stages/WednesdayEventStageData.h"

namespace {

// Stage 1's queue is a single layer: the first drop is colour 1 in columns 3 and 4, colour 0 in
// column 5 and random elsewhere. Stage 3's 54 entries make six layers. Stages 10 and 37 fix the
// first board but have an empty queue.
std::vector<StageData::TutorialStageData> TutorialRecords() {
  return {
      {1,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 2, 3,
        2, 2, 0, 0, 0, 1, 2, 3, 2, 1, 3, 0, 0, 1, 0, 2, 2, 0, 3, 0, 0, 0, 0, 1, 3, 3, 1, 1, 2, 0, 0, 1, 2,
        2, 1, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       std::vector<int32_t>{9, 9, 9, 1, 1, 0, 9, 9, 9}},
      {3,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 1, 0, 1, 0, 0, 0, 2, 0, 3, 0, 3,
        2, 2, 0, 0, 0, 3, 2, 1, 3, 0, 3, 0, 3, 2, 1, 0, 3, 2, 3, 0, 1, 2, 1, 0, 1, 3, 0, 0, 2, 0, 2, 0, 1,
        1, 2, 0, 3, 1, 0, 3, 2, 1, 2, 3, 3, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       std::vector<int32_t>{9, 9, 1, 9, 0, 1, 0, 3, 0, 9, 9, 0, 9, 9, 9, 9, 0, 9, 9, 9, 1, 9, 9, 9, 9, 2, 9,
                            9, 9, 9, 9, 9, 9, 9, 1, 9, 9, 9, 9, 9, 9, 9, 9, 2, 9, 9, 9, 9, 9, 9, 9, 9, 1, 9}},
      {4,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 3, 4, 4, 3, 2, 1, 4, 3, 2, 4, 1, 2, 4,
        2, 4, 4, 3, 1, 3, 3, 2, 0, 3, 3, 0, 0, 2, 4, 2, 4, 2, 2, 1, 4, 1, 0, 3, 3, 0, 1, 2, 0, 0, 0, 4, 2,
        1, 2, 0, 4, 1, 0, 0, 3, 2, 4, 2, 2, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       std::vector<int32_t>{9, 9, 9, 9, 3, 1, 0, 9, 9, 9, 9, 9, 9, 2, 9, 9, 9, 9, 9, 9, 9, 9, 0, 9, 9, 9, 9}},
      {5,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 3, 0, 0, 0, 0, 4, 0, 4, 0, 4, 1, 4, 0, 2, 4, 4, 2, 3, 0,
        3, 4, 2, 4, 2, 3, 1, 1, 0, 3, 1, 1, 2, 2, 1, 1, 0, 1, 1, 2, 4, 0, 3, 1, 0, 4, 3, 2, 2, 0, 0, 1, 3,
        0, 4, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 4, 0, 0, 0, 2, 4, 3, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       std::vector<int32_t>{9, 9, 2, 1, 0, 3, 4, 9, 9}},
      {6,
       {0,  0,  0, 0,  0, 0, 0, 0, 0,  0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 11, 10, 10, 4, 7, 8, 8, 0, 0, 7, 8, 11, 3, 11,
        11, 10, 0, 0,  4, 3, 4, 0, 0,  1, 1, 0, 0, 3,  2, 3, 8, 4, 0, 1,  0,  0,  4, 0, 4, 7, 2, 0, 3, 0, 0,  7, 10,
        0,  3,  3, 11, 8, 0, 0, 7, 11, 4, 0, 3, 7, 10, 0, 0, 0, 0, 0, 0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0},
       std::vector<int32_t>{9, 2, 4, 4, 2, 1, 0, 2, 9, 9, 1, 4, 1, 0, 3, 4, 0, 9, 9, 9, 9,
                            9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 3, 9, 9, 9, 9, 9, 9, 9, 9, 4, 9,
                            9, 9, 9, 9, 9, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 2, 9, 9, 9, 9}},
      {10,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 4, 3, 1, 3, 0, 2, 4, 0, 4, 3, 4, 2, 4,
        3, 2, 1, 2, 3, 4, 2, 1, 0, 0, 4, 2, 3, 0, 4, 1, 4, 1, 3, 1, 3, 2, 3, 0, 0, 0, 0, 3, 2, 1, 4, 2, 0,
        0, 0, 0, 0, 2, 0, 4, 2, 3, 2, 1, 4, 4, 1, 3, 2, 4, 3, 1, 1, 3, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       std::vector<int32_t>{}},
      {37,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 2, 3, 0, 1, 1, 3, 4, 1, 3, 3, 0, 4, 3, 4, 1, 1, 4, 0, 1, 3, 0, 4,
        3, 0, 3, 0, 2, 4, 4, 3, 0, 1, 0, 3, 4, 4, 1, 4, 3, 4, 3, 2, 0, 1, 0, 0, 1, 0, 2, 4, 0, 4, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 4, 2, 4, 4, 3, 3, 1, 1, 3, 2, 2, 4, 1, 2, 4, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       std::vector<int32_t>{}},
  };
}

// Every static of the stage tables goes back to its start-of-run state with the world's reset.
ENGINE_STATIC_RESET([] {
  StageData::ResetStatics();
  StageDataExtra::ResetStatics();
  DifficultStageData::ResetStatics();
  SundayEventStageData::ResetStatics();
  MondayEventStageData::ResetStatics();
  TuesdayEventStageData::ResetStatics();
  WednesdayEventStageData::ResetStatics();
  ThursdayEventStageData::ResetStatics();
  FridayEventStageData::ResetStatics();
});

}  // namespace

// The two builders read no other static object, so these tables do not depend on the order in
// which source files are initialised.
std::vector<std::string> StageData::endlessEventStageData = StageData::DefaultRecord();
std::vector<std::string> StageData::CreateEventStageData = StageData::DefaultRecord();
std::vector<std::string> StageData::TryStageData = StageData::DefaultRecord();
std::vector<StageData::TutorialStageData> StageData::tutorialStageData = TutorialRecords();

std::vector<std::string> StageData::DefaultRecord() {
  std::vector<std::string> record = {"5", "0", "0", "0", "0", "60"};
  // Pads the six texts to 16, so fields 6 to 15 are "0" and the layout pushed below lands at index
  // 16, completing the 17 entries that Field needs.
  record.resize(static_cast<size_t>(DataOffset::Blocks), "0");
  std::string layout = "ggggggggg";
  // With the wall rows this makes 11 rows of 9, or 99 characters, the same size as a tutorial
  // record's FirstColor.
  for (int row = 0; row < 9; ++row) layout += "000000000";
  layout += "ggggggggg";
  record.push_back(layout);
  return record;
}

// StageCount rounds down, so a partial last record is refused: 40 texts hold two records, and
// index 2 gives none although entry 34 exists. The check on field keeps a lookup from running into
// the next record: index 1, field 16 is entry 33.
std::optional<std::string> StageData::Field(const std::vector<std::string>& table, int32_t index, int32_t field) {
  if (index < 0 || index >= StageCount(table) || field < 0 || field >= kRecordLength) return std::nullopt;
  return table[static_cast<size_t>(index) * kRecordLength + static_cast<size_t>(field)];
}

// A missing entry and an empty one look the same to the caller. A user-made or test-play record
// with fewer than 17 pieces counts as no record, so every field of it reads as empty text; pieces
// after the 17th are not read.
std::string StageData::Get(int32_t index, int32_t field) {
  if (StageModeManager::CreateFlag) return Field(CreateEventStageData, 0, field).value_or("");
  if (StageModeManager::TryFlag) return Field(TryStageData, 0, field).value_or("");
  return Field(data(), index, field).value_or("");
}

// The reference points into the asset held by StageDataExtra, so do not keep it across a reset,
// which lets go of that asset.
const std::vector<std::string>& StageData::data() { return StageDataExtra::Stage(); }

int32_t StageData::stageTotal() { return StageCount(data()); }

// Turning the flag on also moves the world to stage 1; turning it off leaves the stage number
// alone. NotUpdateFlag is shared with SetOldMapEventFlag, so outside the difficult world the later
// of the two calls decides its value.
void StageData::SetEndlessEventFlag(bool value) {
  endlessEventFlag = value;
  NotUpdateFlag = value;
  // Has to follow the plain assignment: in the difficult world NotUpdateFlag stays true even when
  // the event is switched off.
  if (WorldManager::worldMode == WorldManager::Mode::Difficult) NotUpdateFlag = true;
  if (value) WorldManager::SetStageNumber(1);
}

void StageData::SetOldMapEventFlag(bool value) {
  oldMapEventFlag = value;
  NotUpdateFlag = value;
  OldMapFlag = value;
  if (WorldManager::worldMode == WorldManager::Mode::Difficult) NotUpdateFlag = true;
}

// The result is a position in the list, not a stage number: with the starting records, stage 10
// gives 5 and stage 2 gives -1. NotUpdateFlag rules out normal-world stages played as an endless
// or old-map event.
int32_t StageData::InitTutorialStageData(int32_t stageNo) {
  if (WorldManager::worldMode != WorldManager::Mode::Normal || NotUpdateFlag) return -1;
  for (size_t i = 0; i < tutorialStageData.size(); ++i) {
    if (tutorialStageData[i].stageNo == stageNo) return static_cast<int32_t>(i);
  }
  return -1;
}

// Takes -1 from InitTutorialStageData as it is and answers none. A record with an empty queue,
// such as stage 10's, still gives a value: an empty vector.
std::optional<std::vector<int32_t>> StageData::GetTutorialStageData(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= tutorialStageData.size()) return std::nullopt;
  return tutorialStageData[static_cast<size_t>(index)].NextColor;
}

// Overwrites three fields of the record and leaves the rest as they were. Height comes before
// width in the arguments. The layout text has no row breaks, so the dimensions are passed to
// BlockManager separately.
void StageData::SetEventStageData(int32_t eventBlockColorTotal, int32_t eventStageTime, int32_t eventStageHeight,
                                  int32_t eventStageWidth) {
  endlessEventStageData[static_cast<size_t>(DataOffset::BlockColorTotal)] = std::to_string(eventBlockColorTotal);
  endlessEventStageData[static_cast<size_t>(DataOffset::TimeTotal)] = std::to_string(eventStageTime);
  // Both sides are tested because two negative sizes would multiply to a positive count, and one
  // negative size would become a huge length in the cast to size_t. A 9 by 9 board gives 81
  // characters; a zero or negative side gives an empty layout.
  const int32_t cells = eventStageHeight > 0 && eventStageWidth > 0 ? eventStageHeight * eventStageWidth : 0;
  endlessEventStageData[static_cast<size_t>(DataOffset::Blocks)] = std::string(static_cast<size_t>(cells), '0');
  BlockManager::EventStageWidth = eventStageWidth;
  BlockManager::EventStageHeight = eventStageHeight;
}

std::vector<std::string> StageData::ParseStageText(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Tested before the plain line feed, which would otherwise be dropped alone and leave the plus
    // in the text. A plus anywhere else is kept. For example, "5","0",+ followed by a line feed
    // and "3" joins to 5,0,3.
    if (text[i] == '+' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (text[i] == '\n' || text[i] == '"') continue;
    joined += text[i];
  }
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t comma = joined.find(','); comma != std::string::npos; comma = joined.find(',', start)) {
    pieces.push_back(joined.substr(start, comma - start));
    start = comma + 1;
  }
  // The text after the last comma is always a piece, so a trailing comma adds an empty one and an
  // empty input gives one empty piece rather than none.
  pieces.push_back(joined.substr(start));
  return pieces;
}

void StageData::SetCreateStageData(std::string_view text) { CreateEventStageData = ParseStageText(text); }
void StageData::SetTryStageData(std::string_view text) { TryStageData = ParseStageText(text); }

// Repeats the starting values given in the header and in the definitions above, so a change to a
// starting value has to be made in both places. The tables are rebuilt because they are public and
// can be changed during a run.
void StageData::ResetStatics() {
  stageNumber = -1;
  worldNumber = -1;
  endlessEventFlag = false;
  oldMapEventFlag = false;
  NotUpdateFlag = false;
  OldMapFlag = false;
  endlessEventStageData = DefaultRecord();
  CreateEventStageData = DefaultRecord();
  TryStageData = DefaultRecord();
  tutorialStageData = TutorialRecords();
}
