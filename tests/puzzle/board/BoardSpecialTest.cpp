// Specials firing and swap combinations.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

class BoardSpecialTest : public BoardTest {
 protected:
  // Which cells are releasing or changing kind, as the probe writes them.
  std::string Releasing() {
    probe->OnJudge();
    return probe->judged.back();
  }
  // A swap motion of two cells that no player made (as movers and enemies do): the last swap
  // pair is left as it was.
  void MoveWithoutPlayer(Block* a, Block* b) {
    harness.board().BlockSwap(a, b);
    a->SwapStart(b, true);
    b->SwapStart(a, true);
  }
};

const Rows kPlainRows = {".........", ".........", ".........", ".........", ".........", ".........",
                         ".........", ".........", ".........", ".........", "........."};

TEST_F(BoardSpecialTest, ARowSpecialClearsItsRowUpToAStone) {
  BuildRows({".........", ".........", ".........", ".........", ".........", "..石......", ".........", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  b.Cell(4, 5)->SetType(Kind(BlockType::LineXRelease));
  b.Cell(4, 5)->ReleaseTweenStart();
  EXPECT_EQ(Releasing().substr(50, 9), "..rrrrrrr");  // the stone breaks and shields what lies beyond
  harness.Step(1);
  EXPECT_EQ(BoardHarness::KindCode(b.Cell(2, 5)->type), 'g');  // a cracked stone now
}

TEST_F(BoardSpecialTest, TwoLineSpecialsSwappedTogetherBecomeCrossesThatFireAtTheNextJudge) {
  BuildRows(kPlainRows);
  BlockManager& b = harness.board();
  b.Cell(3, 5)->SetType(Kind(BlockType::LineXRelease));
  b.Cell(4, 5)->SetType(Kind(BlockType::LineYRelease));
  ASSERT_TRUE(harness.Swap(3, 5, 4, 5));  // listed kinds: the swap stands without a run
  harness.Step(11);
  EXPECT_EQ(Releasing().substr(50, 9), "...cc....");
  // The wave turns them into crosses at once; the chain ends (no block fell) and, 0.5 s after
  // the combination, the next judge fires them: their rows and columns go.
  for (int i = 0; i < 120 && LastJudge().find('r') == std::string::npos; ++i) harness.Step(1);
  const std::string judged = LastJudge();
  EXPECT_EQ(judged.substr(50, 9), "rrrrrrrrr");
  for (int y = 0; y < 11; ++y) {
    EXPECT_EQ(judged[static_cast<size_t>(3 + 10 * y)], 'r') << y;
    EXPECT_EQ(judged[static_cast<size_t>(4 + 10 * y)], 'r') << y;
  }
}

TEST_F(BoardSpecialTest, ASameColourSpecialSwappedWithABlockReleasesThatColour) {
  BuildRows({".........", "....3....", ".........", "...3.....", ".........", ".........", ".........", "......3..",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  b.Cell(0, 10)->SetType(Kind(BlockType::SameColorRelease));
  b.Cell(1, 10)->ChangeBlockColor(3);
  ASSERT_TRUE(harness.Swap(0, 10, 1, 10));
  harness.Step(11);
  const std::string releasing = Releasing();
  EXPECT_EQ(std::count(releasing.begin(), releasing.end(), 'r'), 5);  // three 3s, the swapped 3, the special
  EXPECT_EQ(releasing[14], 'r');
  EXPECT_EQ(releasing[33], 'r');
  EXPECT_EQ(releasing[76], 'r');
}

TEST_F(BoardSpecialTest, ABombAndALineMovedByNoPlayerBlastAroundTheLine) {
  BuildRows(kPlainRows);
  BlockManager& b = harness.board();
  ASSERT_EQ(b.swapBlockPrev.get(), nullptr);  // no swap decision yet: the pair is empty
  b.Cell(4, 5)->SetType(Kind(BlockType::Bomb));
  b.Cell(5, 5)->SetType(Kind(BlockType::LineYRelease));
  MoveWithoutPlayer(b.Cell(4, 5), b.Cell(5, 5));
  harness.Step(11);
  // The line now stands at (4, 5); the square of crosses lies around it.
  const std::string changed = Releasing();
  EXPECT_EQ(changed.substr(40, 9), "...ccc...");
  EXPECT_EQ(changed.substr(50, 9), "...c.c...");  // the line itself is neither Normal nor a bomb
  EXPECT_EQ(changed.substr(60, 9), "...ccc...");
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(BoardSpecialTest, TwoBombsSwappedTurnTheirSquaresIntoSecondBlasts) {
  BuildRows(kPlainRows);
  BlockManager& b = harness.board();
  b.Cell(4, 5)->SetType(Kind(BlockType::Bomb));
  b.Cell(4, 6)->SetType(Kind(BlockType::Bomb));
  ASSERT_TRUE(harness.Swap(4, 5, 4, 6));
  harness.Step(11);
  const std::string changed = Releasing();
  EXPECT_EQ(changed.substr(40, 9), "...bbb...");
  EXPECT_EQ(changed.substr(50, 9), "...bbb...");
  EXPECT_EQ(changed.substr(60, 9), "...bbb...");
  EXPECT_EQ(changed.substr(70, 9), "...bbb...");
}

TEST_F(BoardSpecialTest, ASlowBlockSwapsWithoutARunAndReleasesItselfAlone) {
  // The block it swaps with lands between hinders, where it can make no run.
  BuildRows({".........", ".........", ".........", ".........", ".........", "...3k3...", "....3....", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  ASSERT_TRUE(b.Cell(4, 5)->Is(BlockType::Slow));
  ASSERT_TRUE(harness.Swap(4, 5, 4, 4));
  harness.Step(11);
  const std::string releasing = Releasing();
  EXPECT_EQ(std::count(releasing.begin(), releasing.end(), 'r'), 1);
  EXPECT_EQ(releasing[44], 'r');  // the slow block, now at (4, 4)
}

}  // namespace
}  // namespace boardtest
