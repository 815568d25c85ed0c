// Runs, the specials they make and where, the points of a wave, and side damage.

#include <gtest/gtest.h>

#include <cctype>

#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

// One swap and the result expected from the first judge after it. The swap is part of the case
// because the position of a special depends on which cells were swapped, not just on the shape of
// the run.
struct RunCase {
  const char* what;
  Rows board;
  int x1, y1, x2, y2;  // the swap
  // Cells the judge did not start print '.', and the codes for changes seen here are X, Y, S and
  // B.
  Rows judged;         // what the judge started ('r' release, kind code a change)
  // A released block is worth 20, so three give 60. The special made by a vertical four counts as
  // a plain block, for 80 in total, while a horizontal four gives 120.
  int32_t score;       // releaseScore of the wave
};

// Colours 3 and 4 never occur in the background, so each fixture's runs are its own.
const RunCase kRunCases[] = {
    {"horizontal three on the swap pair",
     {".........", ".........", ".........", ".........", "...33....", ".....3...", ".........", ".........",
      ".........", ".........", "........."},
     5,
     5,
     5,
     4,
     {".........", ".........", ".........", ".........", "...rrr...", ".........", ".........", ".........",
      ".........", ".........", "........."},
     60},
    {"horizontal four: the swapped cell becomes a column special",
     {".........", ".........", ".........", ".........", "..33.3...", "....3....", ".........", ".........",
      ".........", ".........", "........."},
     4,
     5,
     4,
     4,
     {".........", ".........", ".........", ".........", "..rrYr...", ".........", ".........", ".........",
      ".........", ".........", "........."},
     120},
    {"horizontal five: a same-colour special on the swapped cell",
     {".........", ".........", ".........", ".........", ".33.33...", "...3.....", ".........", ".........",
      ".........", ".........", "........."},
     3,
     5,
     3,
     4,
     {".........", ".........", ".........", ".........", ".rrSrr...", ".........", ".........", ".........",
      ".........", ".........", "........."},
     200},
    {"vertical three",
     {".........", ".........", "....3....", "....3....", ".....3...", ".........", ".........", ".........",
      ".........", ".........", "........."},
     5,
     4,
     4,
     4,
     {".........", ".........", "....r....", "....r....", "....r....", ".........", ".........", ".........",
      ".........", ".........", "........."},
     60},
    {"vertical four: the swapped cell becomes a row special scoring as a plain block",
     {".........", "....3....", "....3....", ".....3...", "....3....", ".........", ".........", ".........",
      ".........", ".........", "........."},
     5,
     3,
     4,
     3,
     {".........", "....r....", "....r....", "....X....", "....r....", ".........", ".........", ".........",
      ".........", ".........", "........."},
     80},
    {"vertical five: a same-colour special on the swapped cell",
     {".........", "....3....", "....3....", "...3.....", "....3....", "....3....", ".........", ".........",
      ".........", ".........", "........."},
     3,
     3,
     4,
     3,
     {".........", "....r....", "....r....", "....S....", "....r....", "....r....", ".........", ".........",
      ".........", ".........", "........."},
     100},
    {"a T of two runs of three: the shared cell becomes a bomb",
     {".........", ".........", "....3....", "...3.3...", "....3....", "....3....", ".........", ".........",
      ".........", ".........", "........."},
     4,
     2,
     4,
     3,
     {".........", ".........", ".........", "...rBr...", "....r....", "....r....", ".........", ".........",
      ".........", ".........", "........."},
     100},
    {"an L of two runs of three",
     {".........", ".........", ".........", ".........", ".........", "....3....", "..33.....", "....3....",
      "....3....", ".........", "........."},
     4,
     5,
     4,
     6,
     {".........", ".........", ".........", ".........", ".........", ".........", "..rrB....", "....r....",
      "....r....", ".........", "........."},
     100},
    {"a row of four crossing a column of three: a bomb now, the row's special later",
     {".........", ".........", ".........", ".........", "....3....", "..33.3...", "....3....", "....3....",
      ".........", ".........", "........."},
     4,
     4,
     4,
     5,
     {".........", ".........", ".........", ".........", ".........", "..rrBr...", "....r....", "....r....",
      ".........", ".........", "........."},
     160},
};

class RunTable : public BoardTest, public ::testing::WithParamInterface<RunCase> {};

// Only the first wave is compared: stepping stops at the judge, before falling blocks could form
// further runs and add to the scores.
TEST_P(RunTable, JudgeReleasesRunsAndPlacesSpecials) {
  const RunCase& c = GetParam();
  BuildRows(c.board);
  ASSERT_TRUE(harness.Swap(c.x1, c.y1, c.x2, c.y2));
  ASSERT_TRUE(StepToJudge());
  EXPECT_EQ(LastJudge(), Grid(c.judged));
  // The probe collects one score per judge, and the last entry belongs to the wave just checked.
  EXPECT_EQ(probe->scores.back(), c.score);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTable, ::testing::ValuesIn(kRunCases), [](const auto& info) {
  std::string name;
  // Test names may not contain spaces or punctuation, so only letters and digits are kept:
  // "vertical three" becomes "verticalthree". Two descriptions that differ only in the dropped
  // characters would give the same name, which the framework rejects.
  for (const char* p = info.param.what; *p != 0; ++p) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
});

class BoardRunTest : public BoardTest {};

// The same board is judged twice. With no swap recorded, both runs are simply released; once a
// pair is on record, each run also makes a special, even though neither contains a swapped cell.
TEST_F(BoardRunTest, SpecialsNeedTheLastSwapPairAndGoToTheRunsEndsAwayFromIt) {
  const Rows board = {".........", ".......4.", ".......4.", ".......4.", "..3333.4.", ".........",
                      ".........", ".........", ".........", ".........", "........."};
  BuildRows(board);
  // Setting the flag by hand asks for a judge without a swap, so no pair is recorded.
  harness.board().judgeFlag = true;  // runs present before the stage's first swap decision
  ASSERT_TRUE(StepToJudge());
  EXPECT_EQ(LastJudge(), Grid({".........", ".......r.", ".......r.", ".......r.", "..rrrr.r.", ".........",
                               ".........", ".........", ".........", ".........", "........."}));

  // The recorded pair must not carry over, so the second half starts from a reset engine with its
  // own board and probe; the probe of the fixture still belongs to the first board.
  BoardHarness::ResetEngine();
  BoardHarness again;
  ASSERT_TRUE(again.Build(LayoutOf(board), 1));
  again.Paint(ColorsOf(board));
  engine::GameObject* object = engine::GameObject::Create("Probe");
  auto* watcher = object->AddComponent<JudgeProbe>();
  // The watcher reads the board when it is called, so the pointer has to be set before the first
  // step.
  watcher->board = &again.board();
  again.board().judgeTimingCallMethodList.emplace_back(object, "OnJudge", "");
  EXPECT_FALSE(again.Swap(0, 10, 1, 10));  // refused, but it records the pair; its bounce ends in a judge
  // Stops at the first judge, or after 60 frames, in which case the assertion below fails.
  for (int i = 0; i < 60 && watcher->judged.empty(); ++i) again.Step(1);
  ASSERT_FALSE(watcher->judged.empty());
  // The first judge is the one compared, not a later wave. The column of four changes at its top
  // cell (7, 1) and the row of four at its left cell (2, 4).
  EXPECT_EQ(watcher->judged.front(), Grid({".........", ".......X.", ".......r.", ".......r.", "..Yrrr.r.", ".........",
                                           ".........", ".........", ".........", ".........", "........."}));
}

// The run lies in row 5 and is made of the lock at x = 2 and the blocks at x = 3 and 4. Each
// obstacle is placed so that one known cell of the run touches it, which shows whether that cell
// passes damage on.
TEST_F(BoardRunTest, NeighboursTakeSideDamageExceptFromLocksAndObstacles) {
  BuildRows({".........", ".........", ".........", ".........", "...H.....", ".HL33n...", "....D....", ".........",
             ".........", ".........", "........."});
  BlockManager& b = harness.board();
  // The lock needs the colour of its neighbours to count as part of the run.
  b.Cell(2, 5)->ChangeBlockColor(3);
  b.judgeFlag = true;
  ASSERT_TRUE(StepToJudge());
  EXPECT_EQ(probe->scores.back(), 60);  // the lock and two blocks; obstacles broken by a neighbour score nothing
  const std::string kinds = harness.KindText();
  // Rows are nine characters and a newline, so the cell (x, y) is at x + 10 * y.
  auto kindAt = [&](int x, int y) { return kinds[static_cast<size_t>(x + 10 * y)]; };
  EXPECT_EQ(kindAt(1, 5), 'H');  // next to the releasing lock only
  EXPECT_NE(kindAt(3, 4), 'H');  // broken by the block released below it
  EXPECT_EQ(kindAt(4, 6), 'H');  // a two-stage obstacle drops to its second stage in place
  EXPECT_EQ(kindAt(2, 5), '.');  // the lock opens into a plain block in place
  EXPECT_EQ(kindAt(5, 5), 'n');  // a two-life enemy keeps one life
  EXPECT_EQ(b.Cell(5, 5)->lifePoint, 1);
  // The total drops only when an enemy is destroyed, so the damaged one is still counted.
  EXPECT_EQ(b.enemyTotal, 1);
}

// The enemy completes the run of three, so its neighbours are released, but it only goes from
// three lives to two. The judge therefore shows two releases, and the score is 2 * 20 = 40.
TEST_F(BoardRunTest, ABlockWithLivesLeftLosesOneAndIsNeitherCountedNorScored) {
  BuildRows({".........", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
             "..33q....", ".........", "........."});
  BlockManager& b = harness.board();
  Block& enemy = *b.Cell(4, 8);
  enemy.ChangeBlockColor(3);
  b.judgeFlag = true;
  ASSERT_TRUE(StepToJudge());
  // Offset 80 is the start of row 8, and the length of nine leaves out the newline.
  EXPECT_EQ(LastJudge().substr(80, 9), "..rr.....");
  EXPECT_EQ(probe->scores.back(), 40);
  EXPECT_EQ(enemy.lifePoint, 2);
  EXPECT_EQ(enemy.type, Kind(BlockType::ColorEnemy));
  EXPECT_EQ(enemy.status(), Block::Status::Fall);  // drops back into its own place after 0.1 s
  // Twelve frames are 0.2 seconds, enough for the drop of 0.1 seconds to end.
  harness.Step(12);
  EXPECT_EQ(enemy.status(), Block::Status::Wait);
}

}  // namespace
}  // namespace boardtest
