// The event windows in the running game on its local server: the map's start unlocks the event
// buttons, the header opens a window with the server's rewards and seeded players, and a play of
// the endless board is uploaded when the stage ends and reopens the window on the map.

#include <gtest/gtest.h>

#include "engine/World.h"
#include "map/StageSelectManager.h"
#include "online/BattleEventRankingManager.h"
#include "online/EventRankingManager.h"
#include "online/RankingManager.h"
#include "online/WeeklyEventRankingManager.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "shell/Header.h"
#include "shell/SceneManager2.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"
#include "tween/Tween.h"

namespace {

class EventGameRun : public ::testing::Test {
 protected:
  void ToMap() {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
  }
  Header* header() { return engine::FindObjectOfType<Header>(); }
  int Uploads(const std::string& path) {
    int count = 0;
    for (const std::string& p : game.ServerPaths()) count += p == path ? 1 : 0;
    return count;
  }
  // Plays the endless board the window handed over until its time is up, then goes back to the map.
  void PlayToTheEndAndBack(EventWindow& window) {
    engine::GameObject* play = Child(window.eventWindow->window.get(), "PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(game.TapObject(*play));
    ASSERT_TRUE(game.StepUntil([] { return StageData::EndlessEventFlag(); }, 120));
    auto* select = engine::FindObjectOfType<StageSelectManager>();
    ASSERT_NE(select, nullptr);
    select->Play();
    ASSERT_TRUE(game.RunUntilScene("Stage"));
    // The clock starts as a first move would start it, with half a second left.
    ASSERT_TRUE(game.StepUntil(
        [] {
          TimeGauge* gauge = engine::FindObjectOfType<TimeGauge>();
          return gauge != nullptr && gauge->maxTime > 0 && gauge->restTime == gauge->maxTime;
        },
        1200));
    game.Step(60);
    TimeGauge* gauge = engine::FindObjectOfType<TimeGauge>();
    gauge->restTime = 0.5f;
    gauge->stop = false;
    // An endless event that is no battle offers a continue first; the player refuses it.
    StageModeManager& stage = *StageModeManager_();
    auto offered = [&] {
      MessageWindow* offer = stage.continueWindow.get();
      return offer != nullptr && offer->GetWindowActiveInHierarchy() && !stage.continueAnimationFlag &&
             !tween::Tween::IsTweening(offer->window.get());
    };
    ASSERT_TRUE(game.StepUntil([&] { return stage.endFlag || offered(); }, 1800));
    if (!stage.endFlag) stage.OpenGameOver();
    ASSERT_TRUE(game.StepUntil([&] { return stage.endFlag; }, 1800));
  }
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    for (engine::GameObject* child : parent->children()) {
      if (child->name() == name) return child;
      if (engine::GameObject* found = Child(child, name)) return found;
    }
    return nullptr;
  }
  static StageModeManager* StageModeManager_() { return engine::FindObjectOfType<StageModeManager>(); }

  testsupport::GameRun game;
};

TEST_F(EventGameRun, TheMapUnlocksTheEventAndTheHeaderOpensItsRewardsAndRanking) {
  ToMap();
  ASSERT_TRUE(
      game.StepUntil([&] { return EventRankingManager::EventId >= 0 && WeeklyEventRankingManager::EventId >= 0; }));
  Header* bar = header();
  ASSERT_NE(bar, nullptr);
  EventRankingManager& window = *bar->eventRankingManager;
  EXPECT_TRUE(window.eventButtonCollider);
  EXPECT_FALSE(window.eventButtonLockSprite->activeSelf());
  bar->OpenEventWindow();
  EXPECT_TRUE(window.eventWindow->openFlag());
  ASSERT_TRUE(game.StepUntil([&] { return window.rewardIndexList.size() == 5; }));
  game.Step(30);  // the window's opening, which holds touches
  ASSERT_TRUE(game.TapObject(*window.rankingButton));
  ASSERT_TRUE(game.StepUntil([&] { return !window.indexList.empty() && !window.touchFlag; }));
  EXPECT_EQ(window.indexList.size(), 20u);  // the server's seeded players
  EXPECT_EQ(window.indexList[0]->rank->text(), "1th");
  EXPECT_FALSE(window.indexList[0]->playerName->text().empty());
}

TEST_F(EventGameRun, AnEndlessPlayIsUploadedAndTheWindowReopensOnTheMap) {
  ToMap();
  ASSERT_TRUE(game.StepUntil([&] { return EventRankingManager::EventId >= 0; }));
  Header* bar = header();
  bar->OpenEventWindow();
  ASSERT_TRUE(game.StepUntil([&] { return bar->eventRankingManager->rewardIndexList.size() == 5; }));
  game.Step(30);
  EventRankingManager::CurrentScore = -1;  // any score is a better one
  PlayToTheEndAndBack(*bar->eventRankingManager);
  ASSERT_TRUE(game.StepUntil([&] { return Uploads("/battle/insertEventUserScore") == 1; }));
  EXPECT_TRUE(Header::EventWindowStartOpen);
  SceneManager2::Load("StageSelect000");
  ASSERT_TRUE(game.RunUntilScene("StageSelect000"));
  ASSERT_TRUE(game.StepUntil([&] {
    Header* map = header();
    return map != nullptr && map->eventRankingManager && map->eventRankingManager->eventWindow->openFlag();
  }));
  EXPECT_FALSE(Header::EventWindowStartOpen);
}

TEST_F(EventGameRun, TheRivalBattleHandsItsRivalToTheStageAndUploadsTheDuel) {
  ToMap();
  ASSERT_TRUE(game.StepUntil([&] { return BattleEventRankingManager::EventId >= 0; }));
  EXPECT_GE(StageModeManager::EnemyId, 1);  // a seeded player near the player's score
  EXPECT_FALSE(StageModeManager::EnemyName.empty());
  Header* bar = header();
  BattleEventRankingManager& battle = *bar->battleEventRankingManager;
  battle.eventWindow->Open();
  game.Step(30);
  PlayToTheEndAndBack(battle);
  EXPECT_TRUE(StageModeManager::BattleFlag);
  ASSERT_TRUE(game.StepUntil([&] { return Uploads("/battle_3/insertUserScore") == 1; }));
  EXPECT_TRUE(Header::BattleEventWindowStartOpen);
}

TEST_F(EventGameRun, TheMapsRankingButtonShowsTheSeededStarBoardAndLeadsBack) {
  ToMap();
  game.Step(30);
  ASSERT_TRUE(game.TapObject("UI Root/Header/SettingButton"));
  game.Step(40);  // the settings window opens
  ASSERT_TRUE(game.TapObject("RankingButton"));
  ASSERT_TRUE(game.RunUntilScene("Ranking"));
  ASSERT_TRUE(game.StepUntil([] {
    RankingManager* ranking = engine::FindObjectOfType<RankingManager>();
    return ranking != nullptr && ranking->indexList.size() == 20;
  }));
  RankingManager& ranking = *engine::FindObjectOfType<RankingManager>();
  EXPECT_EQ(ranking.indexList[0]->rank->text(), "1th");
  EXPECT_EQ(ranking.indexList[0]->point->text().rfind("★", 0), 0u);
  ranking.TouchBackButton();
  ASSERT_TRUE(game.RunUntilScene("StageSelect000"));
}

}  // namespace
