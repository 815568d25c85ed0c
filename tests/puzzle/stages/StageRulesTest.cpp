// The stage's rules on a running stage scene: stars against the thresholds, the colour pairs of
// the result record, moves on stages with and without a move limit, and the star list a result
// stores.

#include <gtest/gtest.h>

#include "map/WorldManager.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

const std::vector<StageRow> kRuleStages = {
    {.colors = 5, .moves = 20, .scoreGoal = 500, .star1 = 1000, .star2 = 3000},
    {.colors = 5, .moves = 0, .scoreGoal = 500, .star1 = 1000, .star2 = 3000, .time = 60},
};

class StageRulesTest : public StageSceneTest {
 protected:
  void SetUp() override { StartApp(kRuleStages); }
};

TEST_F(StageRulesTest, StarsChangeExactlyAtTheirThresholds) {
  EnterStage(1);
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {999, 1}, {1000, 2}, {2999, 2}, {3000, 3}, {99999, 3}};
  for (const auto& [score, stars] : cases) EXPECT_EQ(stage().StarsOf(score), stars) << score;
}

TEST_F(StageRulesTest, TheStageTitleStaysOnOneLineWhateverNameItShows) {
  EnterStage(1);
  stage().stageNoLabel->SetText("Kina\nko\n");  // a user stage's author, as the server sent it
  stage().stageNumberText->SetText("12\n");
  TapButton("PauseButton");  // the number heads the pause menu
  Step();
  EXPECT_EQ(stage().stageNoLabel->text(), "Kinako");
  EXPECT_EQ(stage().stageNumberText->text(), "12");
}

TEST_F(StageRulesTest, ColourPairsLeadTheRecordOnlyWhenAColourHasATarget) {
  EnterStage(1);
  EXPECT_TRUE(stage().SetColorData().empty());
  stage().colorRestTotals = {0, 5, 0, 0, 0};
  board().colorReleaseCountsValue = {12, 7, 3, 9, 1};
  const std::vector<std::string> expected = {"state01", "0", "state02", "12", "state03", "5", "state04", "7",
                                             "state05", "0", "state06", "3",  "state07", "0", "state08", "9",
                                             "state09", "0", "state10", "1"};
  EXPECT_EQ(stage().SetColorData(), expected);
}

TEST_F(StageRulesTest, MovesCountDownToTheLimitAndPenaltiesStopAtZero) {
  EnterStage(1);
  EXPECT_EQ(stage().restTouch(), 20);
  stage().SetRestTouch(6);
  ASSERT_TRUE(PlayStandingMove());
  EXPECT_EQ(stage().restTouch(), 5);
  EXPECT_TRUE(board().moves5LeftFlag);  // the five-moves notice
  stage().SetRestTouch(2);
  stage().RestTouchDamage("3");
  EXPECT_EQ(stage().restTouch(), 0);
}

TEST_F(StageRulesTest, WithoutAMoveLimitTheCounterShowsZeroAndHoldsTheMovesMadeNegated) {
  EnterStage(2);
  EXPECT_EQ(stage().restTouchLabel->text(), "0");
  EXPECT_TRUE(stage().timeGauge->stop);  // time runs from the first move on
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PlayStandingMove());
    StepUntilRest();
  }
  EXPECT_EQ(stage().restTouch(), -3);
  EXPECT_EQ(stage().restTouchLabel->text(), "0");
  EXPECT_FALSE(board().swapEndFlag);
  EXPECT_FALSE(stage().timeGauge->stop);
}

TEST_F(StageRulesTest, AResultReplacesTheStagesStarsOrAppendsTheNewestAndNothingPastTheEnd) {
  EnterStage(1);
  data().stageStars = {3, 1};
  StageModeManager::SaveStarData(2, 2);
  EXPECT_EQ(data().stageStars, (std::vector<int32_t>{3, 2}));
  WorldManager::SetStageNumber(3);
  StageModeManager::SaveStarData(3, 1);
  EXPECT_EQ(data().stageStars, (std::vector<int32_t>{3, 2, 1}));
  StageModeManager::SaveStarData(5, 3);
  EXPECT_EQ(data().stageStars, (std::vector<int32_t>{3, 2, 1}));
}

}  // namespace
}  // namespace stagetest
