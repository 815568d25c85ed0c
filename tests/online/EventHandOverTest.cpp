// What the stage flow and the map read of the event windows: the current score of the kind being
// played, the stage number the server knows an event play by, the guild upload that sends
// nothing, and the event map's table choice.

#include <gtest/gtest.h>

#include "map/WorldManager.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/GuildEventRankingManager.h"
#include "online/RankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "puzzle/stages/Event1StageData.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "tests/support/EngineTest.h"

namespace {

class EventHandOver : public testsupport::EngineTest {
 protected:
  EventHandOver() {
    StageModeManager::ResetStatics();
    StageData::ResetStatics();
    EventRankingManager::CurrentScore = 10;
    WeeklyEventRankingManager::CurrentScore = 20;
    BattleEventRankingManager::CurrentScore = 30;
    GuildEventRankingManager::CurrentScore = 40;
    EventRankingManager::EventId = 7;
    WeeklyEventRankingManager::EventId = 2920;
    BattleEventRankingManager::EventId = 2921;
    GuildEventRankingManager::EventId = 5;
  }
  static void Flags(bool weekly, bool battle, bool guild) {
    StageModeManager::WeeklyEvent = weekly;
    StageModeManager::BattleFlag = battle;
    StageModeManager::GuildFlag = guild;
  }
};

TEST_F(EventHandOver, TheKindBeingPlayedGoesByWeeklyThenBattleThenGuildThenNormal) {
  struct Case {
    bool weekly, battle, guild;
    int32_t score, stageNumber;
  };
  const Case cases[] = {
      {false, false, false, 10, 7},     {true, false, false, 20, 3920}, {false, true, false, 30, 3921},
      {false, false, true, 40, 3005},   {true, true, true, 20, 3921},   {false, true, true, 30, 3921},
  };
  StageData::SetEndlessEventFlag(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weekly << c.battle << c.guild);
    Flags(c.weekly, c.battle, c.guild);
    EXPECT_EQ(StageModeManager::EventCurrentScore(), c.score);
    EXPECT_EQ(WorldManager::GetStageNumberAsServer(), c.stageNumber);
  }
  Flags(false, true, false);
  StageModeManager::SetEventCurrentScore(1234);
  EXPECT_EQ(BattleEventRankingManager::CurrentScore, 1234);
  EXPECT_EQ(EventRankingManager::CurrentScore, 10);
}

TEST_F(EventHandOver, OutsideAnEndlessEventTheServerKnowsThePlayByItsStageNumber) {
  Flags(false, true, false);
  StageData::stageNumber = 12;
  EXPECT_EQ(WorldManager::GetStageNumberAsServer(), WorldManager::GetStageNumber());
  // No save record: no star lists; an unknown mode has none either.
  EXPECT_EQ(WorldManager::GetStageStarsCount(2), 0);
  EXPECT_EQ(WorldManager::GetStageStarsCount(9), -1);
}

TEST_F(EventHandOver, AGuildUploadSendsNothingButMarksItselfUnsavedAndDropsTheLists) {
  GuildEventRankingManager::eventRankList = std::make_shared<GuildEventRankingManager::RankListEvent>();
  GuildEventRankingManager::eventRankListLastWeek = std::make_shared<GuildEventRankingManager::RankListEvent>();
  RankingManager::badgeRankList = std::make_shared<RankingManager::RankList>();
  GuildEventRankingManager::SaveUserEventData(1234, 0);
  EXPECT_FALSE(GuildEventRankingManager::SaveSuccess);
  EXPECT_EQ(GuildEventRankingManager::eventRankList, nullptr);
  EXPECT_EQ(GuildEventRankingManager::eventRankListLastWeek, nullptr);
  EXPECT_EQ(RankingManager::badgeRankList, nullptr);
}

TEST(Event1StageData, OnlyTablesOneToFourAreChosenByNumber) {
  const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {4, 4}, {0, 0}, {5, 0}, {-1, 0}};
  for (const auto& [number, table] : cases) {
    Event1StageData::EventDataNo = number;
    EXPECT_EQ(Event1StageData::TableNumber(), table) << number;
  }
  Event1StageData::ResetStatics();
}

}  // namespace
