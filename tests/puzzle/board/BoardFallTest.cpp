// Refill and falls: blocks pulled down a column, new blocks from above, kinds that stay, cells
// passed over, empty cells filled by diagonal slides, colour counts and clear items.

#include <gtest/gtest.h>

#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

class BoardFallTest : public BoardTest {
 protected:
  // Releases one cell and refills it, as the end of a wave does.
  void ReleaseAndRefill(int32_t x, int32_t y) {
    Block* cell = harness.board().Cell(x, y);
    cell->releaseFlag = true;
    while (cell->releaseFlag) harness.board().BlockReleaseAndCreate(x, y);
  }
  char KindAt(int32_t x, int32_t y) const { return BoardHarness::KindCode(harness.cell(x, y).type); }
};

const Rows kPlain = {".........", ".........", ".........", ".........", ".........", ".........",
                     ".........", ".........", ".........", ".........", "........."};

TEST_F(BoardFallTest, TheColumnAboveDropsByOneAndANewBlockEntersAtTheTop) {
  BuildRows(kPlain);
  BlockManager& b = harness.board();
  const int32_t above = b.Cell(3, 5)->blockColor;
  ReleaseAndRefill(3, 6);
  EXPECT_EQ(b.Cell(3, 6)->blockColor, above);
  EXPECT_EQ(b.Cell(3, 6)->status(), Block::Status::Fall);
  EXPECT_FLOAT_EQ(b.Cell(3, 6)->blockPos().y, b.blockOffsetY);
  EXPECT_FLOAT_EQ(b.Cell(3, 0)->blockPos().y, b.blockOffsetY + b.blockCreateHeight);
  EXPECT_EQ(b.fallTotal, 7);  // rows 0 to 6 of the column
  EXPECT_EQ(b.Cell(3, 7)->status(), Block::Status::Wait);
  harness.StepUntilRest();
  EXPECT_EQ(b.fallTotal, 0);
  EXPECT_EQ(b.Cell(3, 0)->blockPos(), engine::Vector3());
}

TEST_F(BoardFallTest, ATopRowCellGetsItsNewBlockInPlace) {
  BuildRows(kPlain);
  BlockManager& b = harness.board();
  ReleaseAndRefill(5, 0);
  EXPECT_EQ(b.fallTotal, 1);
  EXPECT_FLOAT_EQ(b.Cell(5, 0)->blockPos().y, b.blockOffsetY + b.blockCreateHeight);
  EXPECT_EQ(b.Cell(5, 1)->status(), Block::Status::Wait);
}

TEST_F(BoardFallTest, KindsThatChangeOnReleaseStayInTheirCell) {
  BuildRows({".........", ".........", ".........", ".........", ".........", "....D....", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  const int32_t above = b.Cell(4, 4)->blockColor;
  ReleaseAndRefill(4, 5);
  EXPECT_EQ(KindAt(4, 5), 'H');
  EXPECT_EQ(b.Cell(4, 4)->blockColor, above);
  EXPECT_EQ(b.fallTotal, 0);
  b.Cell(6, 6)->changeType = Kind(BlockType::LineXRelease);
  const int32_t color = b.Cell(6, 6)->blockColor;
  ReleaseAndRefill(6, 6);
  EXPECT_EQ(KindAt(6, 6), 'X');
  EXPECT_EQ(b.Cell(6, 6)->blockColor, color);
  EXPECT_EQ(b.Cell(6, 6)->changeType, 0);
}

TEST_F(BoardFallTest, UnderAFixedBlockTheCellStaysEmptyUntilABlockSlidesInDiagonally) {
  BuildRows({".........", ".........", ".........", "....H....", ".........", ".........", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  ReleaseAndRefill(4, 4);
  EXPECT_EQ(KindAt(4, 4), '_');
  const int32_t slider = b.Cell(3, 3)->blockColor;  // the first in the walk: it slides down-right
  b.judgeFlag = true;
  harness.Step(1);
  EXPECT_EQ(KindAt(4, 4), '.');
  EXPECT_EQ(b.Cell(4, 4)->blockColor, slider);
  EXPECT_EQ(b.Cell(4, 4)->status(), Block::Status::Swap);
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(harness.KindText().find('_'), std::string::npos);
  EXPECT_EQ(KindAt(4, 3), 'H');
}

TEST_F(BoardFallTest, ASlideFollowsTheChainOfEmptyCellsInOneMotion) {
  // Two holes one above the other, shut off from above and from the sides by obstacles.
  BuildRows({".........", ".........", ".........", ".........", ".....H...", "....H_H..", "....._...", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  const int32_t slider = b.Cell(4, 4)->blockColor;
  const int32_t next = b.Cell(6, 4)->blockColor;
  b.judgeFlag = true;
  harness.Step(1);
  EXPECT_EQ(b.Cell(5, 6)->blockColor, slider);  // through (5, 5) down to (5, 6)
  EXPECT_EQ(b.Cell(5, 6)->status(), Block::Status::Swap);
  EXPECT_EQ(b.Cell(4, 4)->nadareMoveList.size(), 2u);
  EXPECT_EQ(b.Cell(5, 5)->blockColor, next);  // later in the same walk (6, 4) slides into the upper hole
  harness.Step(22);                           // 0.175 s per point of the path
  EXPECT_EQ(b.Cell(5, 6)->status(), Block::Status::Wait);
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(harness.KindText().find('_'), std::string::npos);
}

TEST_F(BoardFallTest, BlocksFallPastCellsThatLetThemThrough) {
  BuildRows({".........", ".........", ".........", ".........", "....*....", ".........", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  const int32_t above = b.Cell(4, 3)->blockColor;
  ReleaseAndRefill(4, 5);
  EXPECT_EQ(KindAt(4, 4), '*');
  EXPECT_EQ(b.Cell(4, 5)->blockColor, above);
  EXPECT_FLOAT_EQ(b.Cell(4, 5)->blockPos().y, 2 * b.blockOffsetY);
}

TEST_F(BoardFallTest, OnlyPlainMatchableBlocksCountTowardsTheirColour) {
  BuildRows(kPlain);
  BlockManager& b = harness.board();
  b.Cell(2, 8)->ChangeBlockColor(2);
  ReleaseAndRefill(2, 8);
  b.Cell(6, 8)->ChangeBlockColor(2);
  b.Cell(6, 8)->SetType(Kind(BlockType::SameColorRelease));
  ReleaseAndRefill(6, 8);
  b.Cell(7, 8)->SetType(Kind(BlockType::Hinder));
  ReleaseAndRefill(7, 8);
  EXPECT_EQ(b.colorReleaseCounts(), (std::vector<int32_t>{0, 0, 1, 0, 0}));
}

TEST_F(BoardFallTest, AClearItemAtTheBottomIsCollectedAndNewOnesComeWhileTheyAreDue) {
  StageSettings settings;
  settings.clearBlockA = 1;
  settings.clearBlockB = 1;
  BuildRows({".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", "....a...."},
            1, settings);
  BlockManager& b = harness.board();
  EXPECT_EQ(b.clearBlockATotal, 2);
  EXPECT_EQ(b.clearBlockExist, 1);
  EXPECT_EQ(b.clearBlockExistMax, 1);
  b.judgeFlag = true;
  harness.Step(1);  // the judge collects it
  EXPECT_EQ(b.clearBlockATotal, 1);
  EXPECT_EQ(b.clearBlockAExist + b.clearBlockBExist, 1);
  EXPECT_NE(KindAt(4, 10), 'A');
  // The block that entered the column instead is a clear item of a colour still due.
  EXPECT_EQ(KindAt(4, 0), 'A');
  EXPECT_LE(b.Cell(4, 0)->blockColor, 1);
  EXPECT_EQ(b.clearBlockExist, 1);
  ReleaseAndRefill(1, 5);
  EXPECT_EQ(KindAt(1, 0), '.');  // the board already holds as many as it may
}

}  // namespace
}  // namespace boardtest
