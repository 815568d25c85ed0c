/*
 * Checks the stage tables, which are flat lists of strings holding 17 fields per stage, and the
 * rules that pick the record to be played. Tests put tables in memory through Register or hand
 * editor text to the StageData setters, then read the result back through Get, data() or
 * WorldManager. The source depends on static flags for the test play, the user stage, the endless
 * event and the world mode. Tests set these statics and leave them set, so each one needs to start
 * from the defaults.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "map/WorldManager.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/DifficultStageData.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageDataExtra.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/FridayEventStageData.h"
#include "puzzle/stages/MondayEventStageData.h"
#include "puzzle/stages/SundayEventStageData.h"
#include "puzzle/stages/ThursdayEventStageData.h"
#include "puzzle/stages/TuesdayEventStageData.h"
#include "puzzle/stages/WednesdayEventStageData.h"
#include "tests/support/EngineTest.h"

namespace {

using Offset = StageData::DataOffset;

// The enum value is used directly as the index with no bounds check, so the record must be long
// enough to hold the field.
std::string FieldOf(const std::vector<std::string>& record, Offset field) { return record[static_cast<size_t>(field)]; }

class StageDataTest : public testsupport::EngineTest {
 protected:
  // An in-memory stage asset with the given tables.
  static void Register(std::vector<std::string> normal, std::vector<std::string> difficult) {
    // One asset carries both the normal and the difficult table, so the state of one can decide
    // whether the other is usable.
    auto asset = std::make_shared<StageDataExtra>();
    asset->stage = std::move(normal);
    asset->difficultStage = std::move(difficult);
    engine::Assets::Register(StageDataExtra::kAssetPath, asset);
  }
};

// The layout has 99 cells, 11 rows of 9: a row of g above and below the 81 playable cells. A test
// play that has been given no text uses this same record.
TEST_F(StageDataTest, DefaultRecordIsFiveColoursSixtySecondsAndANineByNineField) {
  const auto record = StageData::DefaultRecord();
  ASSERT_EQ(record.size(), 17u);
  EXPECT_EQ(FieldOf(record, Offset::BlockColorTotal), "5");
  EXPECT_EQ(FieldOf(record, Offset::TimeTotal), "60");
  const std::string& layout = record.back();
  ASSERT_EQ(layout.size(), 99u);
  EXPECT_EQ(layout.substr(0, 9), "ggggggggg");
  EXPECT_EQ(layout.substr(9, 81), std::string(81, '0'));
  EXPECT_EQ(layout.substr(90), "ggggggggg");
  EXPECT_EQ(StageData::TryStageData, record);
}

TEST_F(StageDataTest, TablesCountWholeRecordsAndReadFieldsByStage) {
  // 35 entries make two whole records of 17 with one left over. Each entry holds its own index, so
  // a value read back shows which position was read: stage 1, field 3 is 1 * 17 + 3 = 20, with
  // stages counted from zero.
  std::vector<std::string> normal(35);
  for (size_t i = 0; i < normal.size(); ++i) normal[i] = std::to_string(i);
  Register(normal, {"x"});
  EXPECT_EQ(StageData::stageTotal(), 2);
  EXPECT_EQ(StageData::Get(1, 3), "20");
  EXPECT_EQ(StageData::Get(2, 0), "");  // the 35th entry belongs to no record
  EXPECT_EQ(DifficultStageData::stageTotal(), 0);
  // Register fills no weekday tables, so these count zero stages.
  EXPECT_EQ(MondayEventStageData::stageTotal(), 0);
  EXPECT_EQ(SundayEventStageData::stageTotal(), 0);

  StageModeManager::TryFlag = true;
  EXPECT_EQ(StageData::Get(1, 0), "5");  // the test-play record, whatever the index
  StageModeManager::CreateFlag = true;
  // The user stage is already selected here, so its short record gives an empty string instead of
  // falling back to the 5 of the test play.
  StageData::SetCreateStageData("\"4\",");
  EXPECT_EQ(StageData::Get(1, 0), "");  // a record of one field is no record
  std::string text;
  // The text is empty only on the first pass, so just the first field, the colour count, becomes 4
  // and the rest keep their defaults.
  for (const std::string& field : StageData::DefaultRecord()) text += "\"" + (text.empty() ? "4" : field) + "\",";
  StageData::SetCreateStageData(text);
  EXPECT_EQ(StageData::Get(1, 0), "4");  // the user stage wins over the test play
}

// A failed load is not remembered: the two reads log two errors, and a table registered afterwards
// is still picked up. Once it has loaded, further reads add no error.
TEST_F(StageDataTest, MissingAssetIsReportedAtEveryAccessUntilOneLoads) {
  engine::Application::SetDataPath(appDir.path().string());
  EXPECT_TRUE(StageData::data().empty());
  EXPECT_TRUE(DifficultStageData::data().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error, "ステージデータがありません！"), 2);
  Register({"5"}, {"6"});
  EXPECT_EQ(StageData::data(), std::vector<std::string>{"5"});
  StageData::data();
  EXPECT_EQ(log.Count(engine::LogType::Error, "ステージデータがありません！"), 2);
}

// The normal table holds a full record, yet the empty difficult table makes both unusable. Unlike
// a missing asset, this is logged once over all three reads.
TEST_F(StageDataTest, AnAssetWithOneEmptyTableHasNoStagesAndIsReportedOnce) {
  Register(StageData::DefaultRecord(), {});
  EXPECT_TRUE(StageData::data().empty());
  EXPECT_TRUE(DifficultStageData::data().empty());
  EXPECT_EQ(StageData::stageTotal(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error, "ステージデータがありません！"), 1);
}

TEST_F(StageDataTest, EndlessRecordTakesColoursTimeAndAnAllNormalLayout) {
  // The arguments are colours, time, height and width, so the layout has 11 * 7 = 77 cells and no
  // border rows.
  StageData::SetEventStageData(4, 90, 11, 7);
  const auto& record = StageData::endlessEventStageData;
  EXPECT_EQ(FieldOf(record, Offset::BlockColorTotal), "4");
  EXPECT_EQ(FieldOf(record, Offset::TimeTotal), "90");
  EXPECT_EQ(FieldOf(record, Offset::Blocks), std::string(77, '0'));
  EXPECT_EQ(BlockManager::EventStageWidth, 7);
  EXPECT_EQ(BlockManager::EventStageHeight, 11);
  // The reference taken above sees this second call. At 9 by 9 the record differs from the default
  // only in its layout, 81 cells instead of 99, which shows that the other fields come from the
  // default record.
  StageData::SetEventStageData(5, 60, 9, 9);
  auto expected = StageData::DefaultRecord();
  expected.back() = std::string(81, '0');
  EXPECT_EQ(record, expected);
}

TEST_F(StageDataTest, EditorTextParsesIntoSeventeenFieldsAndAnEmptyPiece) {
  // The first 16 fields stand on two lines (7 + 3, then 6). The quoted rows joined by + form the
  // 17th, 11 rows of 9 cells, and the line breaks between pieces are dropped.
  std::string text = "\"5\",\"20\",\"0\",\"1000\",\"2000\",\"0\",\"0\",\n\"0\",\"0\",\"0\",\n";
  text += "\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\n\"ggggggggg\"+\n";
  for (int row = 1; row <= 9; ++row) text += "\"000000000\"+\n";
  text += "\"ggggggggg\",";
  StageData::SetTryStageData(text);
  const auto& record = StageData::TryStageData;
  // The comma that ends the text opens one more piece, so the record has an empty 18th entry and
  // record.back() is not the layout.
  ASSERT_EQ(record.size(), 18u);
  EXPECT_EQ(FieldOf(record, Offset::TouchTotal), "20");
  EXPECT_EQ(FieldOf(record, Offset::Star2), "2000");
  EXPECT_EQ(FieldOf(record, Offset::Blocks), StageData::DefaultRecord().back());
  EXPECT_EQ(record.back(), "");
}

// The result is an index into the tutorial list, not a stage number: stage 37 is entry 6. It is -1
// for a stage without a lesson, in the difficult world and during an endless event.
TEST_F(StageDataTest, TutorialRecordsAreFoundOnlyOnNormalWorldPlays) {
  EXPECT_EQ(StageData::InitTutorialStageData(1), 0);
  EXPECT_EQ(StageData::InitTutorialStageData(37), 6);
  EXPECT_EQ(StageData::InitTutorialStageData(2), -1);
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  EXPECT_EQ(StageData::InitTutorialStageData(1), -1);
  WorldManager::worldMode = WorldManager::Mode::Normal;
  StageData::SetEndlessEventFlag(true);
  EXPECT_EQ(StageData::InitTutorialStageData(1), -1);
}

TEST_F(StageDataTest, RefillQueuesAreCopiesAndAbsentPastTheList) {
  auto queue = StageData::GetTutorialStageData(0);
  ASSERT_TRUE(queue.has_value());
  EXPECT_EQ(*queue, (std::vector<int32_t>{9, 9, 9, 1, 1, 0, 9, 9, 9}));
  (*queue)[3] = 9;
  // Writing to the returned queue must leave the shared table as it was, or a replayed lesson
  // would refill with other colours.
  EXPECT_EQ(StageData::tutorialStageData[0].NextColor[3], 1);
  ASSERT_TRUE(StageData::GetTutorialStageData(5).has_value());
  EXPECT_TRUE(StageData::GetTutorialStageData(5)->empty());  // stage 10: an empty queue, not none
  EXPECT_FALSE(StageData::GetTutorialStageData(7).has_value());
  EXPECT_FALSE(StageData::GetTutorialStageData(-1).has_value());
  for (const auto& record : StageData::tutorialStageData) {
    EXPECT_EQ(record.FirstColor.size(), 99u) << record.stageNo;
    // Refills are whole rows of nine columns; an empty queue passes too, since 0 % 9 is 0.
    EXPECT_EQ(record.NextColor.size() % 9, 0u) << record.stageNo;
  }
}

TEST_F(StageDataTest, PlayFlagsFollowTheWorld) {
  StageData::SetEventTicketFlag(true);
  EXPECT_FALSE(StageData::EventTicketFlag());

  WorldManager::worldMode = WorldManager::Mode::Difficult;
  DifficultStageData::stageNumber = 12;
  StageData::SetEndlessEventFlag(false);
  // In the difficult world NotUpdateFlag is set even though the endless event was just switched
  // off.
  EXPECT_TRUE(StageData::NotUpdateFlag);
  StageData::SetEndlessEventFlag(true);
  // Starting the endless event moves the difficult world's stage number from 12 to 1.
  EXPECT_EQ(DifficultStageData::stageNumber, 1);

  WorldManager::worldMode = WorldManager::Mode::Normal;
  StageData::SetOldMapEventFlag(true);
  EXPECT_TRUE(StageData::OldMapFlag);
  EXPECT_TRUE(StageData::NotUpdateFlag);
  StageData::SetOldMapEventFlag(false);
  EXPECT_FALSE(StageData::NotUpdateFlag);
}

TEST_F(StageDataTest, PlaysOfSingleRecordsAreStageOneOfTheirOwnTable) {
  // 34 entries are two whole records, so stage 2 exists in the normal table.
  Register(std::vector<std::string>(34, "7"), {"1"});
  StageData::stageNumber = 2;
  EXPECT_EQ(WorldManager::GetStageNumber(), 2);
  EXPECT_EQ(WorldManager::GetStageData(), StageData::data());
  StageModeManager::TryFlag = true;
  // The stored stage number was set to 2; a test play reports 1 because its table holds a single
  // record.
  EXPECT_EQ(WorldManager::GetStageNumber(), 1);
  EXPECT_EQ(WorldManager::GetStageData(), StageData::TryStageData);
  StageModeManager::TryFlag = false;
  StageData::SetEndlessEventFlag(true);
  EXPECT_EQ(WorldManager::GetStageNumber(), 1);
  EXPECT_EQ(WorldManager::GetStageData(), StageData::endlessEventStageData);
}

TEST_F(StageDataTest, MoveCounterShowsZeroWithoutALimit) {
  engine::GameObject* object = engine::GameObject::Create("Stage");
  auto* controller = object->AddComponent<StageModeManager>();
  controller->restTouchLabel = engine::GameObject::Create("Label", object)->AddComponent<ui::Label>();
  // No move limit has been set yet, so the counter keeps 7 while the label shows 0. With a total
  // of 20, the label follows the counter.
  controller->SetRestTouch(7);
  EXPECT_EQ(controller->restTouch(), 7);
  EXPECT_EQ(controller->restTouchLabel->text(), "0");
  controller->restTouchTotal = 20;
  controller->SetRestTouch(19);
  EXPECT_EQ(controller->restTouchLabel->text(), "19");
}

TEST_F(StageDataTest, EventStagesAreEndlessBattleAndGuildStages) {
  StageModeManager::AccumulationEventFlag = true;
  StageModeManager::WeeklyEvent = true;
  // The accumulation and weekly flags do not make a stage an event stage, even together. The guild
  // flag is cleared again below so that the endless event is tested without it.
  EXPECT_FALSE(StageModeManager::CheckEvent());
  StageModeManager::GuildFlag = true;
  EXPECT_TRUE(StageModeManager::CheckEvent());
  StageModeManager::GuildFlag = false;
  StageData::SetEndlessEventFlag(true);
  EXPECT_TRUE(StageModeManager::CheckEvent());
}

}  // namespace
