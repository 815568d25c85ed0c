// Lock doors: their areas, merging, opening by key and by score, and keys at the bottom.

#include <gtest/gtest.h>

#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

// Door state is checked as text: BuildRows lays out nine columns by eleven rows, and Frozen()
// prints what the doors did to each cell for comparison with an expected grid. Doors open in two
// ways here, by swapping a key into a door cell and stepping until the board rests, or by calling
// BreakDoor with a score.
class BoardLockDoorTest : public BoardTest {
 protected:
  // 'F' a frozen cell, 'D' a closed door cell, '.' a free one.
  std::string Frozen() const {
    std::string grid;
    BlockManager& b = harness.board();
    for (int32_t y = 0; y < b.blockTotalY; ++y) {
      for (int32_t x = 0; x < b.blockTotalX; ++x) {
        const Block& c = *b.Cell(x, y);
        // All six flags must agree: the three that permit an action are off and the three stop
        // flags are on. A cell with only some of them set prints '.', so a half-applied freeze
        // fails a comparison that expects 'F'.
        const bool frozen = !c.catchForgive && !c.swapPossibleCustom && !c.fallFlagCustom && c.releasePossibleStop &&
                            c.sideReleaseFlagStop && c.sameCheckFlagStop;
        // The door flag is looked at first, so a closed door cell prints 'D' whether or not it is
        // frozen as well.
        grid += c.lockDoorFlag ? 'D' : frozen ? 'F' : '.';
      }
      // With the newline a row takes ten characters, so row y starts at offset 10 * y; the score
      // test cuts single rows out that way.
      grid += '\n';
    }
    return grid;
  }
  int Count(BlockType kind) const {
    int n = 0;
    BlockManager& b = harness.board();
    for (int32_t y = 0; y < b.blockTotalY; ++y) {
      for (int32_t x = 0; x < b.blockTotalX; ++x) n += b.Cell(x, y)->Is(kind) ? 1 : 0;
    }
    return n;
  }
};

const char* const kFreeRow = ".........";

// The anchor is the top left corner of the area even when the shape leaves that corner free. The
// square anchored at (7, 1) would span columns 7 to 9, but column 9 is off the board, so only
// columns 7 and 8 of rows 1 to 3 freeze.
TEST_F(BoardLockDoorTest, EachShapeFreezesItsAreaRightAndDownFromItsAnchor) {
  struct Case {
    const char* what;
    Rows layout;
    Rows frozen;
  };
  const Case cases[] = {
      {"a cross of three leaves its anchor free",
       {"ク........", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
        kFreeRow},
       {".F.......", "FFF......", ".F.......", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
        kFreeRow}},
      {"a square of three at the right edge is cut off",
       {kFreeRow, ".......シ.", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
        kFreeRow},
       {kFreeRow, ".......FF", ".......FF", ".......FF", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
        kFreeRow}},
      {"a cross of four with a door cell",
       {kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, "....く....", kFreeRow, "......扉..", kFreeRow,
        kFreeRow},
       {kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, "....F.F.F", ".....FFF.", "....FFDFF", ".....FFF.",
        "....F.F.F"}},
  };
  for (const Case& c : cases) {
    BuildRows(c.layout);
    EXPECT_EQ(Frozen(), Grid(c.frozen)) << c.what;
    EXPECT_EQ(harness.board().lockDoorList.size(), 1u) << c.what;
  }
}

// The doors cover (0..1, 0..1) and (2..3, 2..3), so only (1, 1) and (2, 2) touch, diagonally. The
// door cell at (3, 3) belongs to the second, yet the first must open too.
TEST_F(BoardLockDoorTest, AKeySwappedIntoADoorCellOpensEveryDoorMergedWithIt) {
  // Two key doors touching only at a corner become one; the key enters the second one's door.
  BuildRows({"し........", kFreeRow, "..し......", "...扉鍵....", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
             kFreeRow, kFreeRow});
  BlockManager& b = harness.board();
  ASSERT_EQ(b.lockDoorList.size(), 1u);
  EXPECT_EQ(Frozen(), Grid({"FF.......", "FF.......", "..FF.....", "..FD.....", kFreeRow, kFreeRow, kFreeRow, kFreeRow,
                            kFreeRow, kFreeRow, kFreeRow}));
  ASSERT_TRUE(harness.Swap(4, 3, 3, 3));
  // Opening finishes over several frames, so the lists and flags are read only after the board
  // rests; a negative result fails the test.
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_TRUE(b.lockDoorList.empty());
  EXPECT_TRUE(b.doorBlockAll.empty());
  EXPECT_EQ(Frozen(), Grid({kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
                            kFreeRow, kFreeRow}));
  EXPECT_EQ(Count(BlockType::LockDoor), 0);
  EXPECT_EQ(Count(BlockType::LockDoorKey), 0);  // both contents left
}

TEST_F(BoardLockDoorTest, AKeySwappedWithAnyOtherCellOpensNothing) {
  BuildRows({"し........", "..鍵......", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
             kFreeRow});
  const std::string before = Frozen();
  // The result of the swap is not checked: the door at (0..1, 0..1) must stay closed whether the
  // swap is accepted or refused.
  harness.Swap(2, 1, 3, 1);
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(Frozen(), before);
  EXPECT_EQ(harness.board().lockDoorList.size(), 1u);
}

// The square of three covers (0..2, 0..2) and the smaller door (1..2, 1..2), so the door cell at
// (2, 2) lies in both areas.
TEST_F(BoardLockDoorTest, ADoorCellTwoMergedDoorsHoldOpensWithThem) {
  BuildRows({"シ........", ".し.......", "..扉鍵.....", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
             kFreeRow, kFreeRow});
  BlockManager& b = harness.board();
  ASSERT_EQ(b.lockDoorList.size(), 1u);
  ASSERT_EQ(b.doorBlockAll.size(), 1u);
  EXPECT_EQ(b.doorBlockAll.front().refNum, 1);  // counted once by the merged door
  ASSERT_TRUE(harness.Swap(3, 2, 2, 2));
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(Count(BlockType::LockDoor), 0);
  EXPECT_TRUE(b.doorBlockAll.empty());
}

TEST_F(BoardLockDoorTest, ScoreDoorsOpenOnceTheStageScoreReachesTheirNeed) {
  BuildRows({"ス........", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, ".......す.",
             kFreeRow});
  BlockManager& b = harness.board();
  ASSERT_EQ(b.lockDoorList.size(), 2u);
  // Both doors survive 1400 and one opens at 1600, so the first need lies above 1400 and no higher
  // than 1600, while the other door still waits for 3000.
  b.BreakDoor(nullptr, 1400, LockDoor::LockType::Score);
  EXPECT_EQ(b.lockDoorList.size(), 2u);
  b.BreakDoor(nullptr, 1600, LockDoor::LockType::Score);
  ASSERT_EQ(b.lockDoorList.size(), 1u);
  EXPECT_EQ(b.lockDoorList.front()->needScore, 3000);
  EXPECT_EQ(Frozen().substr(0, 10), ".........\n");
  // Offset 90 is row 9, where the remaining door still freezes columns 7 and 8.
  EXPECT_EQ(Frozen().substr(90, 10), ".......FF\n");
}

TEST_F(BoardLockDoorTest, AKeyDoorMergedWithAScoreDoorOpensByEitherRule) {
  // An opened door cannot be closed again, so the board is built anew for each way of opening it.
  for (bool byScore : {true, false}) {
    BuildRows({"し........", "..す......", "...扉鍵....", kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow,
               kFreeRow, kFreeRow});
    BlockManager& b = harness.board();
    ASSERT_EQ(b.lockDoorList.size(), 1u);
    EXPECT_EQ(b.lockDoorList.front()->lockType, LockDoor::LockType::Key);  // the earlier door's type
    // One point short of 3000 leaves the merged door closed and exactly 3000 opens it, so the
    // limit is inclusive. The score still counts although the merged door reports the Key type.
    b.BreakDoor(nullptr, 2999, LockDoor::LockType::Score);
    EXPECT_EQ(b.lockDoorList.size(), 1u);
    if (byScore) {
      b.BreakDoor(nullptr, 3000, LockDoor::LockType::Score);
    } else {
      ASSERT_TRUE(harness.Swap(4, 2, 3, 2));
    }
    ASSERT_GE(harness.StepUntilRest(), 0);
    EXPECT_TRUE(b.lockDoorList.empty()) << "by score " << byScore;
  }
}

TEST_F(BoardLockDoorTest, AKeyThatLandsInTheBottomRowComesBackAtTheTop) {
  BuildRows({kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, kFreeRow, "....鍵....",
             kFreeRow});
  BlockManager& b = harness.board();
  // Releasing the cell under the key lets it fall from row 9 to row 10, the bottom row. Afterwards
  // exactly one key may exist, at the top of the same column.
  b.Cell(4, 10)->ReleaseTweenStart(false, true);
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(b.keyCreateNum, 0);
  ASSERT_EQ(Count(BlockType::LockDoorKey), 1);
  EXPECT_TRUE(harness.cell(4, 0).Is(BlockType::LockDoorKey));
}

}  // namespace
}  // namespace boardtest
