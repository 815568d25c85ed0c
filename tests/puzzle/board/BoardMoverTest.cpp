// Line and square movers: registration, arrows and the shift after a player's move.

#include <gtest/gtest.h>

#include "puzzle/board/BlockLooks.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

const char* const kOpenRow = ".........";

// Rows are painted with known colours and read back as text, so a shift shows up as a changed
// string. MoveOnce() drives the movers directly, without any swap by the player.
class BoardMoverTest : public BoardTest {
 protected:
  // A row of Text() is nine characters and a newline, hence the step of ten and the length of
  // nine.
  std::string Row(int32_t y) const { return harness.Text().substr(static_cast<size_t>(10 * y), 9); }
  void PaintRow(int32_t y, const std::string& colors) {
    for (int32_t x = 0; x < 9; ++x) {
      // Characters other than digits leave the cell as it is, so a wall can be written as 'g' to
      // keep the columns aligned.
      if (colors[static_cast<size_t>(x)] >= '0' && colors[static_cast<size_t>(x)] <= '9') {
        harness.cell(x, y).ChangeBlockColor(colors[static_cast<size_t>(x)] - '0');
      }
    }
  }
  void MoveOnce() {
    BlockManager& b = harness.board();
    // LineMove() acts on this flag, which is set by hand here in place of an accepted swap.
    b.lineFlag = true;
    b.LineMove();
    // A fatal assertion leaves only this helper; the calling test goes on and its own checks still
    // run.
    ASSERT_GE(harness.StepUntilRest(), 0);
  }
};

TEST_F(BoardMoverTest, ARowShiftsAsOneStripOverACellThatCannotMove) {
  BuildRows({kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow,
             "←...g...."});
  PaintRow(10, "4343g0404");
  MoveOnce();
  // Shifting left, x = 0 to 2 take 3, 4, 3 from their right neighbours, x = 3 takes the 0 beyond
  // the wall, and x = 5 to 7 take 4, 0, 4. The wall keeps its place at x = 4.
  EXPECT_EQ(Row(10), "3430#4044");  // x = 3 takes x = 5's content, x = 8 takes x = 0's
  EXPECT_EQ(harness.board().swapTotal, 0);
  EXPECT_FALSE(harness.board().lineFlag);
}

TEST_F(BoardMoverTest, AClosedDoorsCellsStayWhereTheyAre) {
  // (Row 0 keeps a move standing, so that the board is not reshuffled.)
  BuildRows({"33.3.....", kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "....し....",
             "←........"});
  PaintRow(10, "434343434");
  MoveOnce();
  // The door anchored at (4, 9) covers rows 9 and 10. So x = 3 takes the 4 from x = 6, x = 8 takes
  // the 4 from x = 0, and the 4 and 3 at x = 4 and 5 remain.
  EXPECT_EQ(Row(10), "343443344");  // x = 4 and 5 are frozen by the door: the strip jumps them
}

// Each list follows the path against the direction of movement, and its last cell takes the
// content of the first. In the ring cut by the left edge, (0, 4) takes from (0, 6), so contents
// jump past the mover's own cell at (0, 5).
TEST_F(BoardMoverTest, ColumnsAndRingsTurnTheirContents) {
  struct Case {
    const char* what;
    Rows layout;
    std::vector<std::pair<int32_t, int32_t>> cells;  // listed so each takes the next one's content
  };
  const Case cases[] = {
      {"a column down",
       {"...↓.....", kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow},
       {{3, 10}, {3, 9}, {3, 8}, {3, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}},
      {"a clockwise ring cut by the left edge",
       {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "■........", kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow},
       {{0, 6}, {1, 6}, {1, 5}, {1, 4}, {0, 4}}},
      {"a counter-clockwise ring",
       {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "....□....", kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow},
       {{3, 4}, {4, 4}, {5, 4}, {5, 5}, {5, 6}, {4, 6}, {3, 6}, {3, 5}}},
      {"a counter-clockwise ring two cells out",
       {kOpenRow, kOpenRow, kOpenRow, kOpenRow, "....◇....", kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow},
       {{2, 2},
        {3, 2},
        {4, 2},
        {5, 2},
        {6, 2},
        {6, 3},
        {6, 4},
        {6, 5},
        {6, 6},
        {5, 6},
        {4, 6},
        {3, 6},
        {2, 6},
        {2, 5},
        {2, 4},
        {2, 3}}},
  };
  for (const Case& c : cases) {
    BuildRows(c.layout);
    BlockManager& b = harness.board();
    // Kinds mark the contents; hinders and locks travel with the movers.
    const BlockType marks[] = {BlockType::Hinder, BlockType::Lock, BlockType::Hinder2};
    std::vector<int32_t> before;
    for (size_t i = 0; i < c.cells.size(); ++i) {
      Block* cell = b.Cell(c.cells[i].first, c.cells[i].second);
      cell->SetType(Kind(marks[i % 3]));
      // Lives run from 1 up to the number of cells, giving each content its own number to be
      // recognised by after the turn.
      cell->SetLife(static_cast<int32_t>(i) + 1);
      // The life is read back from the cell, so the comparison uses what the cell really stored.
      before.push_back(cell->lifePoint);
    }
    MoveOnce();
    for (size_t i = 0; i < c.cells.size(); ++i) {
      // The remainder closes the loop: in the column of eleven, i = 10 is compared with entry 0.
      const size_t from = (i + 1) % c.cells.size();
      EXPECT_EQ(b.Cell(c.cells[i].first, c.cells[i].second)->lifePoint, before[from]) << c.what << " cell " << i;
    }
  }
}

// Movers claim their cells in layout order, and a later one that meets a claimed row or column is
// left out. The ring around (4, 7) needs column 3, already held by the column mover, while the
// ring around (0, 10) stays clear of both line movers.
TEST_F(BoardMoverTest, ConflictingMoversAreDroppedInLayoutOrder) {
  BuildRows({kOpenRow, kOpenRow, "→.....←..", kOpenRow, "...↑.....", kOpenRow, kOpenRow, "....■....", kOpenRow,
             kOpenRow, "◆........"});
  BlockManager& b = harness.board();
  ASSERT_EQ(b.lineBlockList.size(), 2u);  // the second row mover of row 2 is dropped
  EXPECT_EQ(b.lineBlockList[0].move, -1);
  EXPECT_FALSE(b.lineBlockList[1].moveX);
  ASSERT_EQ(b.squareBlockList.size(), 1u);  // the ring at column 4 reaches the column mover's column
  EXPECT_EQ(b.squareBlockList[0].move, 2);
  BuildRows({kOpenRow, kOpenRow, "→........", kOpenRow, "▲........", kOpenRow, kOpenRow, kOpenRow, kOpenRow,
             ".......■.", kOpenRow});
  EXPECT_EQ(harness.board().squareBlockList.size(), 1u);  // the radius-3 ring reaches row 2: dropped
}

// The arrow is missing on the cell where the strip leaves the board: x = 0 when moving left, x = 8
// when moving right.
TEST_F(BoardMoverTest, EndCellsOfARowShowNoArrowAndFixedContentsHideThem) {
  BuildRows({"←..g.....", kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow,
             "→........"});
  EXPECT_FALSE(looks::Shown(harness.cell(0, 0).lineXSprite));
  EXPECT_TRUE(looks::Shown(harness.cell(1, 0).lineXSprite));
  EXPECT_FALSE(looks::Shown(harness.cell(3, 0).lineXSprite));  // a wall does not move
  EXPECT_TRUE(looks::Shown(harness.cell(7, 10).lineXSprite));
  EXPECT_FALSE(looks::Shown(harness.cell(8, 10).lineXSprite));
  Block& cell = harness.cell(1, 0);
  // Changing the content of a cell must update its line display both ways: a wall hides it, and a
  // normal block brings it back.
  cell.SetType(Kind(BlockType::Wall));
  EXPECT_FALSE(cell.lineDispFlag);
  EXPECT_FALSE(looks::Shown(cell.lineSprite));
  cell.SetType(Kind(BlockType::Normal));
  EXPECT_TRUE(looks::Shown(cell.lineSprite));
}

// The run is made in row 7, so its release and refill happen above row 10, and any change in row
// 10 comes from the mover alone.
TEST_F(BoardMoverTest, OnlyAStandingPlayerMoveWithNoPendingChangeShiftsTheMovers) {
  BuildRows({kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, ".3.33....", kOpenRow, kOpenRow,
             "←........"});
  BlockManager& b = harness.board();
  PaintRow(10, "343434343");
  harness.Swap(0, 7, 1, 7);  // refused: no run
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(Row(10), "343434343");
  b.changeFlag = true;
  b.lineFlag = true;
  b.LineMove();
  EXPECT_TRUE(b.lineFlag) << "waits while a combination change is pending";
  // Both flags are cleared by hand so that the shift checked at the end is caused by the accepted
  // swap, not by the flag left waiting above.
  b.changeFlag = false;
  b.lineFlag = false;
  ASSERT_TRUE(harness.Swap(2, 7, 1, 7));
  ASSERT_GE(harness.StepUntilRest(), 0);
  EXPECT_EQ(Row(10), "434343433");
}

}  // namespace
}  // namespace boardtest
