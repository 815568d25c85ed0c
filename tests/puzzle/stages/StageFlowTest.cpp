// A stage played on the headless app from the spent life to its result, through touches on cells.

#include <gtest/gtest.h>

#include "engine/Clock.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "map/StageSelectManager.h"
#include "map/WorldManager.h"
#include "playerdata/ORMAccess.h"
#include "puzzle/stages/ResultWindow.h"
#include "puzzle/stages/Score.h"
#include "shell/MessageWindow.h"
#include "shops/BuyDiamondButton.h"
#include "tween/Tween.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

// Two stages: a short one cleared by the first run, and one whose goal cannot be reached in its
// single move.
const std::vector<StageRow> kStages = {
    {.colors = 5, .moves = 10, .scoreGoal = 1, .star1 = 20000, .star2 = 40000},
    {.colors = 5, .moves = 1, .scoreGoal = 999999, .star1 = 1000000, .star2 = 2000000},
};

class StageFlowTest : public StageSceneTest {
 protected:
  void SetUp() override { StartApp(kStages); }

  bool ResultEnded() { return stage().endFlag; }
  bool ContinueOffered() {
    MessageWindow* offer = stage().continueWindow.get();
    // Offered once its opening tween has ended (a press during the tween is not taken).
    return offer != nullptr && offer->GetWindowActiveInHierarchy() && !stage().continueAnimationFlag &&
           !tween::Tween::IsTweening(offer->window.get());
  }
};

TEST_F(StageFlowTest, AClearStoresItsStarsPaysItsCoinsGivesTheLifeBackAndPostsItsRecord) {
  data().chancePoint = 5;
  data().coinNum = 100;
  EnterStage(1);
  EXPECT_EQ(data().chancePoint, 4);  // the life is spent as the stage starts
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilReal([&] { return ResultEnded(); }, std::chrono::seconds(60)));

  EXPECT_EQ(stage().starTotal, 3);  // 9 moves left become 27,000 points after the hamster's meals
  ASSERT_EQ(data().stageStars.size(), 1u);
  EXPECT_EQ(data().stageStars[0], stage().starTotal);
  std::vector<Tbl_Stage> rows = save->SaveDatabase()->GetStageList(0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Stage_Id, 1);
  EXPECT_EQ(rows[0].Stage_Data, stage().starTotal);
  EXPECT_EQ(data().chancePoint, 5);  // the first clear of the newest stage gives the life back
  EXPECT_GT(stage().coinNum, 0);
  EXPECT_EQ(data().coinNum, 100 + stage().coinNum);
  EXPECT_EQ(WorldManager::GetStageNumber(), 2);

  ASSERT_TRUE(StepUntilReal([&] { return !Logs("/history/insertUserAction2_2").empty(); }));
  const auto record = Logs("/history/insertUserAction2_2").front();
  EXPECT_EQ(record.fields.front().first, "device_id");  // no colour goal: no colour pairs
  EXPECT_EQ(Field(record, "action_category"), "4");
  EXPECT_EQ(Field(record, "action_state01"), "1");
  EXPECT_EQ(Field(record, "action_state02"), std::to_string(stage().starTotal));
  EXPECT_EQ(Field(record, "user_state02"), "10");
  EXPECT_EQ(Field(record, "user_state03"), std::to_string(stage().score->currentValue));
  EXPECT_EQ(Field(record, "user_state04"), "0");
}

TEST_F(StageFlowTest, AGameOverIsContinuedForDiamondsWithFiveMoves) {
  data().diamondPoint = 100;
  data().continuePoint = 0;
  EnterStage(2);
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilReal([&] { return ContinueOffered(); }));
  EXPECT_TRUE(stage().resultFlag);

  const int32_t price = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::ContinueTicket);
  stage().Continue();
  EXPECT_EQ(data().diamondPoint, 100 - price);
  EXPECT_EQ(data().continuePoint, 0);
  EXPECT_EQ(stage().restTouch(), 5);
  EXPECT_FALSE(stage().resultFlag);
  EXPECT_EQ(stage().continueCount, 1);
  ASSERT_TRUE(StepUntilReal([&] { return !Logs("/history/insertUserItems").empty(); }));
  // The purchase logs the diamonds it took (item 0); the continue logs itself as item 1.
  ASSERT_TRUE(StepUntilReal([&] { return Logs("/history/insertUserItems").size() >= 2; }));
  server::HistoryRoutes::Entry continued;
  for (const auto& entry : Logs("/history/insertUserItems")) {
    if (Field(entry, "item_category") == "3" && Field(entry, "item_id") == "1") continued = entry;
  }
  EXPECT_EQ(Field(continued, "coin_type"), "2");
  EXPECT_EQ(Field(continued, "user_state01"), "5");
  EXPECT_EQ(Field(continued, "user_state02"), "1");
  EXPECT_EQ(Field(continued, "user_state03"), "0");
}

TEST_F(StageFlowTest, WithoutTicketsOrDiamondsTheContinueOpensTheCurrencyNoticeAndChangesNothing) {
  data().diamondPoint = 0;
  data().continuePoint = 0;
  EnterStage(2);
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilReal([&] { return ContinueOffered(); }));
  stage().Continue();
  EXPECT_TRUE(stage().resultFlag);
  EXPECT_EQ(stage().restTouch(), 0);
  EXPECT_EQ(data().diamondPoint, 0);
  ASSERT_TRUE(stage().buyCheckWindow->messageWindow);
  EXPECT_TRUE(stage().buyCheckWindow->messageWindow->openFlag());
}

TEST_F(StageFlowTest, RefusingTheContinueEndsInTheGameOverResultAndTheMapReopensTheStage) {
  EnterStage(2);
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilReal([&] { return ContinueOffered(); }));
  stage().OpenGameOver();
  ASSERT_TRUE(StepUntilReal([&] { return ResultEnded(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(stage().gameOver);
  EXPECT_TRUE(StageSelectManager::ReadyWindowStartOpen);
  EXPECT_EQ(data().stageGameOverTotal, 1);
  EXPECT_TRUE(data().stageStars.empty());
  ASSERT_TRUE(StepUntilReal([&] { return !Logs("/history/insertUserAction2_2").empty(); }));
  const auto record = Logs("/history/insertUserAction2_2").front();
  EXPECT_EQ(Field(record, "action_category"), "5");
  EXPECT_EQ(Field(record, "action_state02"), "0");
  EXPECT_EQ(Field(record, "user_state01"), "0");
}

TEST_F(StageFlowTest, RetryPlaysTheStageAgainForAnotherLife) {
  data().chancePoint = 3;
  data().addChanceTimer = SaveData::addChanceTime;  // the next life is a whole interval away
  data().logoutTime = engine::Clocks::LocalNow().ticks;  // and the app was not away
  EnterStage(2);
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilReal([&] { return ContinueOffered(); }));
  stage().OpenGameOver();
  ASSERT_TRUE(StepUntilReal([&] { return ResultEnded(); }, std::chrono::seconds(30)));
  EXPECT_EQ(data().chancePoint, 2);
  engine::GameObject* oldController = stage().gameObject();
  stage().RetrySameStage();
  stage().RetrySameStage();  // a second press does nothing
  ASSERT_TRUE(StepUntilReal([&] {
    engine::GameObject* now = engine::GameObject::Find("StageModeManager");
    return now != nullptr && now != oldController && now->GetComponent<StageModeManager>()->restTouchInit;
  }));
  Step(2);
  EXPECT_EQ(data().chancePoint, 1);
  EXPECT_EQ(stage().restTouch(), 1);
  EXPECT_FALSE(stage().resultFlag);
}

TEST_F(StageFlowTest, TheBackKeyPausesAndResumesPlay) {
  EnterStage(1);
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Step();
  engine::Input::QueueKeyUp(engine::KeyCode::Escape);
  Step(30);
  EXPECT_TRUE(stage().menuWindow->openFlag());
  EXPECT_TRUE(board().stopFlag);
  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Step();
  engine::Input::QueueKeyUp(engine::KeyCode::Escape);
  Step(30);
  EXPECT_FALSE(stage().menuWindow->openFlag());
  EXPECT_FALSE(board().stopFlag);
  EXPECT_TRUE(PlayStandingMove());
}

}  // namespace
}  // namespace stagetest
