// What the stage flow and the map read of the event windows: the current score of the kind being
// played, the stage number the server knows an event play by, the guild upload that sends
// nothing, and the event map's table choice.

#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "map/WorldManager.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/GuildEventRankingManager.h"
#include "online/RankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "puzzle/stages/DifficultStageData.h"
#include "puzzle/stages/Event1StageData.h"
#include "puzzle/stages/FridayEventStageData.h"
#include "puzzle/stages/MondayEventStageData.h"
#include "puzzle/stages/SundayEventStageData.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "tests/support/EngineTest.h"

namespace {

// These tests set the event managers' static state by hand and check what other code then reads
// from it. The constructor clears the stage statics and gives each of the four kinds its own score
// and event id, so a pick of the wrong kind shows up as a wrong number. Flags sets the three
// switches by which both the current score and the server's stage number choose a kind. The tests
// may overwrite these statics, because the constructor runs again before each test of the fixture.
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
  // The expected stage number is the kind's event id plus an offset: none for normal (7), 1000 for
  // weekly (2920 gives 3920) and battle (2921 gives 3921), 3000 for guild (5 gives 3005). With all
  // three flags set the two readers differ: the score is the weekly 20, while the stage number is
  // the battle's 3921.
  const Case cases[] = {
      {false, false, false, 10, 7},   {true, false, false, 20, 3920}, {false, true, false, 30, 3921},
      {false, false, true, 40, 3005}, {true, true, true, 20, 3921},   {false, true, true, 30, 3921},
  };
  // The kind flags change the stage number only while this flag is set, so it has to be on before
  // the loop.
  StageData::SetEndlessEventFlag(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weekly << c.battle << c.guild);
    Flags(c.weekly, c.battle, c.guild);
    EXPECT_EQ(StageModeManager::EventCurrentScore(), c.score);
    EXPECT_EQ(WorldManager::GetStageNumberAsServer(), c.stageNumber);
  }
  Flags(false, true, false);
  // The setter goes by the same flags as the getter: with battle alone set, 1234 lands in the
  // battle manager and the normal score keeps its 10.
  StageModeManager::SetEventCurrentScore(1234);
  EXPECT_EQ(BattleEventRankingManager::CurrentScore, 1234);
  EXPECT_EQ(EventRankingManager::CurrentScore, 10);
}

TEST_F(EventHandOver, OutsideAnEndlessEventTheServerKnowsThePlayByItsStageNumber) {
  // Battle is switched on although no endless event runs, to show that the kind flag alone does
  // not matter: the result is 12 and not 3921.
  Flags(false, true, false);
  StageData::stageNumber = 12;
  EXPECT_EQ(WorldManager::GetStageNumberAsServer(), 12);
  // Every other world's stages are numbered apart from the normal ones at the server.
  using Mode = WorldManager::Mode;
  // Each world has its own stage field and its own offset. Stage 5 becomes 2005 in the difficult
  // world (2000 + 5) and 10005 on the event map (10000 + 5).
  const struct {
    Mode mode;
    int32_t* stage;
    int32_t server;
  } worlds[] = {{Mode::Difficult, &DifficultStageData::stageNumber, 2005},
                {Mode::Event1, &Event1StageData::stageNumber, 10005},
                {Mode::Saturday_Sunday, &SundayEventStageData::stageNumber, 8005},
                {Mode::Monday, &MondayEventStageData::stageNumber, 3005},
                {Mode::Friday, &FridayEventStageData::stageNumber, 7005}};
  for (const auto& w : worlds) {
    WorldManager::worldMode = w.mode;
    *w.stage = 5;
    EXPECT_EQ(WorldManager::GetStageNumberAsServer(), w.server) << static_cast<int>(w.mode);
  }
  // The cast makes a mode that has no stage numbers of its own; the answer is then -1 and not a
  // number the server could take for a stage.
  WorldManager::worldMode = static_cast<Mode>(9);
  EXPECT_EQ(WorldManager::GetStageNumberAsServer(), -1);
  // The fixture's constructor does not reset WorldManager, so the invalid mode is cleared here
  // before the star counts are read.
  WorldManager::ResetStatics();
  // No save record: no star lists; an unknown mode has none either.
  EXPECT_EQ(WorldManager::GetStageStarsCount(2), 0);
  // The two results must stay distinct: 0 for a known mode without a record, -1 for an unknown
  // mode.
  EXPECT_EQ(WorldManager::GetStageStarsCount(9), -1);
}

TEST_F(EventHandOver, AGuildUploadSendsNothingButMarksItselfUnsavedAndDropsTheLists) {
  // The three caches are filled first, so that finding them null afterwards proves the call
  // dropped them.
  GuildEventRankingManager::eventRankList = std::make_shared<GuildEventRankingManager::RankListEvent>();
  GuildEventRankingManager::eventRankListLastWeek = std::make_shared<GuildEventRankingManager::RankListEvent>();
  RankingManager::badgeRankList = std::make_shared<RankingManager::RankList>();
  GuildEventRankingManager::SaveUserEventData(1234, 0);
  EXPECT_FALSE(GuildEventRankingManager::SaveSuccess);
  EXPECT_EQ(GuildEventRankingManager::eventRankList, nullptr);
  EXPECT_EQ(GuildEventRankingManager::eventRankListLastWeek, nullptr);
  EXPECT_EQ(RankingManager::badgeRankList, nullptr);
}

TEST_F(EventHandOver, EachKindsBalloonFlagStoresItsEventIdUnderItsOwnKeyOnlyWhenSetTrue) {
  EventRankingManager::EventBaloonFlag(false);
  // This has to be checked before the first call with true, which creates the key.
  EXPECT_FALSE(engine::Prefs::HasKey("EventBaloonFlagKey"));
  EventRankingManager::EventBaloonFlag(true);
  WeeklyEventRankingManager::EventBaloonFlag(true);
  BattleEventRankingManager::EventBaloonFlag(true);
  GuildEventRankingManager::EventBaloonFlag(true);
  EXPECT_EQ(engine::Prefs::GetInt("EventBaloonFlagKey", 0), 7);
  EXPECT_EQ(engine::Prefs::GetInt("WeeklyEventBaloonFlagKey", 0), 2920);
  EXPECT_EQ(engine::Prefs::GetInt("BattleEventBaloonFlagKey", 0), 2921);
  EXPECT_EQ(engine::Prefs::GetInt("GuildEventBaloonFlagKey", 0), 5);
}

TEST(Event1StageData, OnlyTablesOneToFourAreChosenByNumber) {
  // Both ends of the valid range and their neighbours: 1 and 4 are kept, while 0, 5 and -1 fall
  // back to table 0.
  const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {4, 4}, {0, 0}, {5, 0}, {-1, 0}};
  for (const auto& [number, table] : cases) {
    Event1StageData::EventDataNo = number;
    EXPECT_EQ(Event1StageData::TableNumber(), table) << number;
  }
  // This test runs without the fixture, so it clears the static table number itself.
  Event1StageData::ResetStatics();
}

}  // namespace
