// The stage scene on a table of the test's own: a continue asked for without the means to pay, the
// clear celebration's hamsters and the hamster that eats the leftover specials (the whole game's
// stage flow is played in StageGameRunTest).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cage/CatManager.h"

#include "shell/MessageWindow.h"
#include "tests/puzzle/stages/StageSceneFixture.h"
#include "tween/Tween.h"

namespace stagetest {
namespace {

// Stage 1's goal cannot be reached in its single move; stage 2 is cleared by any move; stage 3's
// single move meets its goal only through the releases of that move's own chain.
const std::vector<StageRow> kStages = {
    {.colors = 5, .moves = 1, .scoreGoal = 999999, .star1 = 1000000, .star2 = 2000000},
    {.colors = 5, .moves = 10, .scoreGoal = 1, .star1 = 2, .star2 = 3},
    {.colors = 5, .moves = 1, .scoreGoal = 50, .star1 = 1000000, .star2 = 2000000},
};

class StageFlowTest : public StageSceneTest {
 protected:
  void SetUp() override { StartApp(kStages); }

  bool ContinueOffered() {
    MessageWindow* offer = stage().continueWindow.get();
    // Offered once its opening tween has ended (a press during the tween is not taken).
    return offer != nullptr && offer->GetWindowActiveInHierarchy() && !stage().continueAnimationFlag &&
           !tween::Tween::IsTweening(offer->window.get());
  }
};

TEST_F(StageFlowTest, WithoutTicketsOrDiamondsTheContinueOpensTheCurrencyNoticeAndChangesNothing) {
  data().diamondPoint = 0;
  data().continuePoint = 0;
  EnterStage(1);
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilAnswered([&] { return ContinueOffered(); }));
  stage().Continue();
  EXPECT_TRUE(stage().resultFlag);
  EXPECT_EQ(stage().restTouch(), 0);
  EXPECT_EQ(data().diamondPoint, 0);
  ASSERT_TRUE(stage().buyCheckWindow->messageWindow);
  EXPECT_TRUE(stage().buyCheckWindow->messageWindow->openFlag());
}

// The judge that starts the last move's chain comes before its releases score: the stage waits for
// the board to come to rest before it calls the game over, so the goal met by that chain clears.
TEST_F(StageFlowTest, AGoalMetByTheLastMovesChainClearsTheStage) {
  EnterStage(3);
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilAnswered([&] { return stage().resultFlag && stage().blockManager->CheckFree(false); }));
  EXPECT_GE(stage().StageScore(), 50);
  EXPECT_EQ(stage().resultLogo->spriteName(), "efect_6") << "the clear's logo";
  EXPECT_FALSE(stage().continueAnimationFlag) << "no time-up banner before a continue offer";
  EXPECT_FALSE(stage().gameOver);
}

TEST_F(StageFlowTest, TheClearCelebrationShowsTheHamstersOfTheFirstCage) {
  for (int32_t kind : {3, 5}) save->tbl_user_catList.push_back({.category_id = 1, .item_id = kind, .use_flag = 0});
  EnterStage(1);
  stage().CatAnimation();
  ASSERT_TRUE(stage().clearCatObject->activeSelf());
  // Each shown icon wears its hamster's pictures ("hamster_<kind>_<frame>").
  std::multiset<std::string> kinds;
  for (const auto& icon : stage().clearCatIconList) {
    if (!icon->gameObject()->activeSelf()) continue;
    const std::string& name = icon->catSprite->spriteName();
    kinds.insert(name.substr(0, name.rfind('_') + 1));
  }
  EXPECT_EQ(kinds, (std::multiset<std::string>{"hamster_3_", "hamster_5_"}));
}

// After a clear with moves left, the hamster walks from its place to the specials the board
// placed, and when it arrives they are released, a move is spent and one of its three meals.
TEST_F(StageFlowTest, TheHamsterWalksToTheLeftoverSpecialsAndEatsThem) {
  EnterStage(2);
  CatManager* cat = stage().catIcon.get();
  ASSERT_NE(cat, nullptr);
  ASSERT_TRUE(PlayStandingMove());
  using M = CatManager::MotionType;
  engine::Vector3 start;
  bool walking = false;
  float walked = 0;
  ASSERT_TRUE(StepUntilAnswered([&] {
    const bool now = cat->gameObject()->activeInHierarchy() &&
                     (cat->motionType == M::TouchWalk || cat->motionType == M::TouchRun);
    if (now && !walking) start = cat->transform().localPosition();
    if (now) walked = engine::Vector3::Distance(start, cat->transform().localPosition());
    walking = walking || now;
    return walking && stage().explosionNum < 3;
  }));
  EXPECT_GT(walked, 1.0f) << "the hamster walked to the specials";
  EXPECT_FALSE(stage().targetBlock.empty());
  EXPECT_EQ(stage().explosionNum, 2);
  EXPECT_LT(stage().restTouch(), 9) << "the meal took a move";
}

}  // namespace
}  // namespace stagetest
