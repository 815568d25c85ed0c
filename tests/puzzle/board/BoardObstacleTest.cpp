// Obstacles that act once per move (time bombs, the move-eater, eat blocks), boss gauges and the
// pooled effects they show.

#include <gtest/gtest.h>

#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/ReleaseEffect.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

const char* const kClearRow = ".........";

// Counts the moves the board takes away, as the stage controller would.
class MoveTaker : public engine::Component {
 public:
  int taken = 0;
  void Take(std::string moves) { taken += std::stoi(moves); }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"RestTouchDamage", &MoveTaker::Take}}, Component::Messages());
    return table;
  }
};

class BoardObstacleTest : public BoardTest {
 protected:
  void Build(const Rows& rows) {
    BuildRows(rows);
    engine::GameObject* object = engine::GameObject::Create("Stage");
    taker = object->AddComponent<MoveTaker>();
    harness.board().restTouchTimeBombCallMethodList.emplace_back(object, "RestTouchDamage", "7");
  }
  // The obstacle step of one player move's chain end.
  void CountMove() {
    harness.board().userSwapFlag = true;
    harness.board().UpdateObstacles();
  }
  int Count(BlockType kind) const {
    int n = 0;
    for (int32_t y = 0; y < 11; ++y) {
      for (int32_t x = 0; x < 9; ++x) n += harness.cell(x, y).Is(kind) ? 1 : 0;
    }
    return n;
  }
  MoveTaker* taker = nullptr;
};

TEST_F(BoardObstacleTest, TimeBombsCountDownPerMoveAndTakeAMoveWhenTheyRunOut) {
  Build({"!........", kClearRow, kClearRow, kClearRow, "....!....", kClearRow, kClearRow, kClearRow, kClearRow,
         kClearRow, kClearRow});
  BlockManager& b = harness.board();
  Block& bomb = harness.cell(0, 0);
  EXPECT_EQ(looks::NameOf(bomb.hideSprite), "num_3");
  CountMove();
  EXPECT_EQ(looks::NameOf(bomb.hideSprite), "num_2");
  CountMove();
  EXPECT_EQ(taker->taken, 0);
  CountMove();
  EXPECT_EQ(taker->taken, 2);  // both ran out: one move each, sent as "1" whatever the record says
  EXPECT_TRUE(bomb.releaseFlag);
  EXPECT_EQ(b.timeBlockBreakFlag, 1);  // the next chain end neither counts nor spreads
  EXPECT_TRUE(b.eatBlockBreakFlag);
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(Count(BlockType::RestTouchTimeBomb3), 0);
}

TEST_F(BoardObstacleTest, TheMoveEaterBitesEveryThirdMoveAndStays) {
  Build({kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow,
         kClearRow});
  harness.cell(4, 0).SetType(Kind(BlockType::RestTouchEnemy));
  for (int move = 0; move < 6; ++move) CountMove();
  EXPECT_EQ(taker->taken, 2);
  EXPECT_EQ(harness.cell(4, 0).timeBombCount, 3);
  EXPECT_TRUE(harness.cell(4, 0).Is(BlockType::RestTouchEnemy));
}

TEST_F(BoardObstacleTest, ABombBehindADoorDoesNotCountDown) {
  Build({"し!.......", kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow,
         kClearRow, kClearRow});
  for (int move = 0; move < 4; ++move) CountMove();
  EXPECT_EQ(harness.cell(1, 0).timeBombCount, 3);
  EXPECT_EQ(taker->taken, 0);
}

TEST_F(BoardObstacleTest, EatBlocksSpreadOneCellPerMoveUnlessOneWasDestroyed) {
  Build({"z...z....", kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow,
         "gggggggz%"});
  BlockManager& b = harness.board();
  CountMove();
  EXPECT_EQ(Count(BlockType::EatBlock), 4);  // at most one eaten per move
  EXPECT_FALSE(b.userSwapFlag);
  b.eatBlockBreakFlag = true;  // an eat block was destroyed in this move
  b.userSwapFlag = true;
  EXPECT_FALSE(b.EatBlockCheck({&harness.cell(0, 0)}, false));
  EXPECT_EQ(Count(BlockType::EatBlock), 4);
}

TEST_F(BoardObstacleTest, AnEaterWithNothingEdibleAroundItEatsNothing) {
  // Walls, an enemy, a key and the board's edge around the corner eater.
  Build({"gggggggiz", "gggggggg鍵", kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow,
         kClearRow, kClearRow});
  CountMove();
  EXPECT_EQ(Count(BlockType::EatBlock), 1);
}

TEST_F(BoardObstacleTest, ABossGaugeFollowsTheLifeOfTheCellHitLast) {
  Build({kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow,
         kClearRow});
  BlockManager& b = harness.board();
  Block& first = harness.cell(2, 5);
  Block& second = harness.cell(6, 5);
  first.SetType(Kind(BlockType::ColorEnemyBoss5));
  second.SetType(Kind(BlockType::ColorEnemyBoss5));
  ASSERT_EQ(b.bossGauges.size(), 1u);  // one gauge per kind
  BossGauge& gauge = *b.bossGauges.front();
  first.ReleaseTweenStart(false, true);
  EXPECT_FLOAT_EQ(gauge.gauge->fillAmount(), 14.0f / 15.0f);
  ASSERT_GE(harness.StepUntilRest(), 0);
  second.ReleaseTweenStart(false, true);
  second.ReleaseTweenStart(false, true);
  EXPECT_FLOAT_EQ(gauge.gauge->fillAmount(), 13.0f / 15.0f);  // the second cell's life
  first.SetLife(0);
  EXPECT_TRUE(b.bossGauges.empty());
  // A boss of the cell life bar shows no gauge.
  harness.cell(4, 8).SetType(Kind(BlockType::Enemy1_Boss));
  EXPECT_TRUE(b.bossGauges.empty());
}

TEST_F(BoardObstacleTest, ReleaseEffectsComeFromThePoolAndGoBackToIt) {
  Build({kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow, kClearRow,
         kClearRow});
  harness.Step(120);  // the pools are prepared over the first frames
  const size_t prepared = ReleaseEffect::effectList.size();
  EXPECT_EQ(prepared, 99u);
  harness.cell(1, 1).ReleaseTweenStart(false, true);
  harness.cell(5, 5).ReleaseTweenStart(false, true);
  int shown = 0;
  for (const auto& effect : ReleaseEffect::effectList) shown += effect && effect->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  harness.Step(2 * 60 + 2);  // two seconds and a frame
  shown = 0;
  for (const auto& effect : ReleaseEffect::effectList) shown += effect && effect->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(ReleaseEffect::effectList.size(), prepared);
}

}  // namespace
}  // namespace boardtest
