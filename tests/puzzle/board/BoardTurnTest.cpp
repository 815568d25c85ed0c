// The board's frame: hook lists and their order, chains and their count, the halt flags and the
// watchdogs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

// Writes down every hook it receives, with the frame it came in.
class HookLog : public engine::Component {
 public:
  std::vector<std::string> heard;
  std::vector<CallMethod>* growing = nullptr;  // a list this receiver keeps adding to
  void Record(const std::string& name) {
    heard.push_back(name + "@" + std::to_string(engine::Time::frameCount()));
    if (growing != nullptr) growing->emplace_back(gameObject(), "Grow", "");
  }
  void Judged() { Record("judge"); }
  void Finished() { Record("combo"); }
  void Swapped() { Record("swap"); }
  void Grow() { Record("grow"); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"Judged", &HookLog::Judged},
                                             {"Finished", &HookLog::Finished},
                                             {"Swapped", &HookLog::Swapped},
                                             {"Grow", &HookLog::Grow}},
                                            Component::Messages());
    return table;
  }
};

class BoardTurnTest : public BoardTest {
 protected:
  // A swap at (4, 10) -> (4, 9) completes a row of three in row 9; the blocks above drop into a
  // second row of three with (1, 9).
  const Rows kTwoWaves = {".........", ".........", ".........", ".........", ".........", ".........",
                          ".........", ".........", "..44.....", ".433.....", "....3...."};
  HookLog* AddHooks() {
    engine::GameObject* object = engine::GameObject::Create("Hooks");
    auto* hooks = object->AddComponent<HookLog>();
    BlockManager& b = harness.board();
    b.judgeTimingCallMethodList.emplace_back(object, "Judged", "");
    b.comboFinishCallMethodList.emplace_back(object, "Finished", "");
    b.swapSuccessCallMethodList.emplace_back(object, "Swapped", "");
    return hooks;
  }
};

TEST_F(BoardTurnTest, AChainCountsItsWavesAndEndsWithTheChainEndHooks) {
  BuildRows(kTwoWaves);
  HookLog* hooks = AddHooks();
  std::vector<std::pair<int32_t, int32_t>> waves;  // releaseScore, comboCount as each wave pays
  harness.board().blockReleaseFuncs.push_back(
      [&] { waves.emplace_back(harness.board().releaseScore, harness.board().comboCount); });
  ASSERT_TRUE(harness.Swap(4, 10, 4, 9));
  ASSERT_GE(harness.StepUntilRest(), 0);
  ASSERT_GE(waves.size(), 2u);
  EXPECT_EQ(waves[0], std::make_pair(60, 1));
  EXPECT_EQ(waves[1], std::make_pair(60, 2));
  EXPECT_GE(harness.score, 60 + 120);
  EXPECT_EQ(harness.board().comboCount, 0);

  ASSERT_GE(hooks->heard.size(), 4u);
  EXPECT_EQ(hooks->heard.front().substr(0, 5), "swap@");
  // The chain ends in one frame: the judge that found nothing, the combo hook, the judge hook again.
  const size_t n = hooks->heard.size();
  const std::string frame = hooks->heard[n - 1].substr(hooks->heard[n - 1].find('@'));
  EXPECT_EQ(hooks->heard[n - 3], "judge" + frame);
  EXPECT_EQ(hooks->heard[n - 2], "combo" + frame);
  EXPECT_EQ(hooks->heard[n - 1], "judge" + frame);
}

TEST_F(BoardTurnTest, AHookListItsReceiversKeepGrowingIsSentOncePerSend) {
  BuildRows(kTwoWaves);
  engine::GameObject* object = engine::GameObject::Create("Grower");
  auto* hooks = object->AddComponent<HookLog>();
  std::vector<CallMethod> list{CallMethod(object, "Grow", "")};
  hooks->growing = &list;
  BlockManager::SendCallMethodList(list);
  EXPECT_EQ(hooks->heard.size(), 1u);
  EXPECT_EQ(list.size(), 2u);
  BlockManager::SendCallMethodList(list);  // the record added last time is sent now
  EXPECT_EQ(hooks->heard.size(), 3u);
}

TEST_F(BoardTurnTest, AHaltedBoardStepsNothingButItsCellsKeepMoving) {
  BuildRows(kTwoWaves);
  BlockManager& b = harness.board();
  ASSERT_TRUE(harness.Swap(4, 10, 4, 9));
  b.stopFlag = true;
  harness.Step(30);  // the swap motions end; no judge runs
  EXPECT_EQ(b.swapTotal, 0);
  EXPECT_TRUE(b.judgeFlag);
  EXPECT_EQ(b.releaseTotal, 0);
  EXPECT_EQ(harness.waves, 0);
  b.stopFlag = false;
  harness.Step(1);
  EXPECT_EQ(harness.waves, 1);  // the due judge runs at once
}

TEST_F(BoardTurnTest, NoMoreSwapsIgnoresTheHeldCellButLetsTheChainPlayOut) {
  BuildRows(kTwoWaves);
  BlockManager& b = harness.board();
  ASSERT_TRUE(harness.Swap(4, 10, 4, 9));
  b.swapEndFlag = true;
  EXPECT_FALSE(harness.Swap(0, 0, 1, 0));
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_GE(harness.waves, 2);
}

TEST_F(BoardTurnTest, AReleaseThatNeverFinishesEndsTheWaveAfterThreeSeconds) {
  BuildRows(kTwoWaves);
  BlockManager& b = harness.board();
  b.releaseFlag = true;
  b.releaseTotal = 2;
  b.releaseFinish = 1;
  harness.Step(180);  // exactly three seconds: still waiting
  EXPECT_EQ(b.releaseTotal, 2);
  EXPECT_EQ(log.Count(engine::LogType::Error, "releaseWaitTime > 3"), 0);
  harness.Step(1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "releaseWaitTime > 3"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "releaseFinish = 1"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "releaseTotal = 2"), 1);
  harness.Step(1);
  EXPECT_EQ(b.releaseTotal, 0);
  EXPECT_EQ(harness.waves, 1);
  EXPECT_FALSE(b.releaseFlag);
}

TEST_F(BoardTurnTest, MotionThatNeverEndsIsClearedAfterTwentySeconds) {
  BuildRows(kTwoWaves);
  BlockManager& b = harness.board();
  b.fallTotal = 1;  // a fall whose cell was lost
  b.judgeFlag = true;
  harness.Step(60 * 20);
  EXPECT_EQ(log.Count(engine::LogType::Error, "fallWaitTime > 20"), 0);
  harness.Step(2);
  EXPECT_EQ(log.Count(engine::LogType::Error, "fallWaitTime > 20"), 1);
  harness.Step(1);
  EXPECT_FALSE(b.judgeFlag);  // the judge ran in a following frame
  EXPECT_EQ(b.fallTotal, 0);
}

TEST_F(BoardTurnTest, NegativeCountersAreLoggedAndResetWhenAJudgeStarts) {
  BuildRows(kTwoWaves);
  BlockManager& b = harness.board();
  b.fallTotal = -2;
  b.swapTotal = -1;
  b.judgeFlag = true;
  harness.Step(1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "fallTotal = -2"), 1);
  EXPECT_EQ(log.Count(engine::LogType::Error, "swapTotal = -1"), 1);
  EXPECT_EQ(b.fallTotal, 0);
  EXPECT_EQ(b.swapTotal, 0);
}

TEST_F(BoardTurnTest, AnEmptyCellAtRestIsRefilledWithinAJudgeSpan) {
  BuildRows(kTwoWaves);
  BlockManager& b = harness.board();
  b.Cell(6, 6)->SetType(Kind(BlockType::Empty));
  harness.Step(61);
  EXPECT_NE(b.Cell(6, 6)->type, Kind(BlockType::Empty));
}

}  // namespace
}  // namespace boardtest
