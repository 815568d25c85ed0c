// The rival battle on the stage scene: the opening countdown that holds swaps and time, the
// rival's simulated score that ends on its real score, the tug-of-war share and its clamp, the
// hamsters' motions, and the panel's absence on other stages.

#include <gtest/gtest.h>

#include "cage/CatManager.h"
#include "puzzle/stages/Score.h"
#include "puzzle/stages/TimeGauge.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

using Motion = CatManager::MotionType;

class StageBattleTest : public StageSceneTest {
 protected:
  void SetUp() override {
    StartApp({StageRow{.moves = 0, .time = 60}, StageRow{.moves = 20}});
    data().userName = "Mochi";
  }
  void EnterBattle(int32_t enemyScore = 10000, int32_t enemyCat = 3) {
    StageModeManager::BattleFlag = true;
    StageModeManager::EnemyScore = enemyScore;
    StageModeManager::EnemyName = "Rival";
    StageModeManager::EnemyCatNo = enemyCat;
    EnterStage(1);
  }
  TimeGauge& gauge() { return *stage().timeGauge; }
  // Steps until the opening count is over.
  void FinishCountdown() {
    ASSERT_TRUE(StepUntil([&] { return !stage().resultFlag; }, 300));
  }
};

TEST_F(StageBattleTest, TheCountdownHoldsSwapsAndTimeForFourSecondsThenStartsTheClock) {
  EnterBattle();
  StageModeManager& s = stage();
  ASSERT_TRUE(s.battleObject->activeSelf());
  EXPECT_EQ(s.enemyNameLabel->text(), "Rival");
  EXPECT_EQ(s.playerNameLabel->text(), "Mochi");
  EXPECT_FALSE(s.enemyScoreLabel->gameObject()->activeSelf());
  EXPECT_TRUE(s.countObject->activeSelf());
  EXPECT_EQ(s.countLabel->text(), "3");
  EXPECT_TRUE(s.resultFlag);
  EXPECT_TRUE(board().swapEndFlag);
  EXPECT_FALSE(PlayStandingMove()) << "no swap during the count";

  // "3", "2", "1" and "0" show one second each.
  std::vector<std::string> shown;
  int frames = 0;
  while (s.resultFlag && frames < 400) {
    if (shown.empty() || shown.back() != s.countLabel->text()) shown.push_back(s.countLabel->text());
    EXPECT_EQ(gauge().restTime, 60.0f);
    Step();
    ++frames;
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_NEAR(frames, 240, 10);
  EXPECT_FALSE(s.countObject->activeSelf());
  EXPECT_FALSE(board().swapEndFlag);
  EXPECT_TRUE(s.timeSwapStart);
  Step(30);
  EXPECT_LT(gauge().restTime, 60.0f) << "time runs from the end of the count, without a move";
  EXPECT_TRUE(s.enemyScoreLabel->gameObject()->activeSelf());
}

TEST_F(StageBattleTest, TheRivalClimbsInTruncatedStepsAndEndsOnItsRealScore) {
  EnterBattle(10000);
  FinishCountdown();
  StageModeManager& s = stage();
  const float interval = s.EnemyScoreTimeAnswer;
  EXPECT_GE(interval, 0.2f);
  EXPECT_LE(interval, 1.2f);
  Step(600);  // ten seconds of play
  EXPECT_GT(s.enemyDispScore, 0);
  EXPECT_EQ(s.enemyDispScore % 116, 0) << "10000 / 60 x 0.7, truncated, a step";
  EXPECT_EQ(s.enemyScoreLabel->text(), std::to_string(s.enemyDispScore));

  // A time bonus holds the rival back by as much stage time.
  const int32_t before = s.enemyDispScore;
  s.enemyScoreTimer = 0;
  s.EnemyScoreTimeAnswer = 1.0f;
  gauge().restTime += 5;
  Step(290);  // under five seconds: all of them spent on the bonus
  EXPECT_EQ(s.enemyDispScore, before);

  gauge().restTime = 0;
  Step();
  EXPECT_EQ(s.enemyDispScore, 10000);
}

TEST_F(StageBattleTest, TheSharedGaugeClampsAndMovesAtItsSpeed) {
  EnterBattle(1000000);
  FinishCountdown();
  StageModeManager& s = stage();
  gauge().stop = true;  // the rival holds still while the share is read
  struct Case {
    int32_t player, rival;
    float share;
  };
  const Case cases[] = {{0, 0, 0.5f}, {300, 100, 0.75f}, {1000, 1, 0.875f}, {1, 1000, 0.125f}, {100, 300, 0.25f}};
  for (const Case& c : cases) {
    s.score->currentValue = c.player;
    s.enemyDispScore = c.rival;
    for (int i = 0; i < 400; ++i) s.UpdateBattle();
    EXPECT_FLOAT_EQ(s.dispRate, c.share) << c.player << " : " << c.rival;
    EXPECT_FLOAT_EQ(s.playerGauge->fillAmount(), c.share);
    EXPECT_FLOAT_EQ(s.enemyGauge->fillAmount(), 1 - c.share);
  }

  // From even to the upper clamp takes 0.375 x 360 = 135 frames.
  s.score->currentValue = 0;
  s.enemyDispScore = 0;
  for (int i = 0; i < 400; ++i) s.UpdateBattle();
  s.score->currentValue = 1000;
  s.enemyDispScore = 1;
  int frames = 0;
  while (s.dispRate < 0.875f && frames < 300) {
    s.UpdateBattle();
    ++frames;
  }
  EXPECT_NEAR(frames, 135, 1);
}

TEST_F(StageBattleTest, TheHamstersActOnTheShareOnceTheTimeRuns) {
  EnterBattle(1000000, 53);
  StageModeManager& s = stage();
  EXPECT_EQ(s.enemyCatIcon->catNo, 1) << "a rival kind out of 1 to 52 shows kind 1";
  FinishCountdown();
  gauge().stop = true;
  s.UpdateBattle();
  EXPECT_EQ(s.enemyCatIcon->motionType, s.startMotion);
  EXPECT_EQ(s.playerCatIcon->motionType, s.startMotion);
  gauge().stop = false;
  struct Case {
    float share;
    Motion rival, player;
  };
  const Case cases[] = {{0.7f, s.loseMotion, s.winMotion},
                        {0.5f, s.normalMotion, s.normalMotion},
                        {0.3f, s.winMotion, s.loseMotion}};
  for (const Case& c : cases) {
    s.dispRate = c.share;
    s.score->currentValue = static_cast<int32_t>(c.share * 1000);
    s.enemyDispScore = 1000 - s.score->currentValue;
    s.EnemyScoreTimeAnswer = 1000;  // no rival step while the motions are read
    s.UpdateBattle();
    EXPECT_EQ(s.enemyCatIcon->motionType, c.rival) << c.share;
    EXPECT_EQ(s.playerCatIcon->motionType, c.player) << c.share;
  }
}

TEST_F(StageBattleTest, OtherStagesShowNoBattlePanel) {
  StageModeManager::BattleFlag = true;
  EnterStage(2);  // a battle needs a time limit
  EXPECT_FALSE(stage().battleObject->activeSelf());
  EXPECT_FALSE(stage().resultFlag);
  StageModeManager::BattleFlag = false;
  EnterStage(1);
  EXPECT_FALSE(stage().battleObject->activeSelf());
  EXPECT_FALSE(stage().countObject->activeSelf());
}

}  // namespace
}  // namespace stagetest
