// Runs, the specials they make and where, the points of a wave, and side damage.

#include <gtest/gtest.h>

#include <cctype>

#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

struct RunCase {
  const char* what;
  Rows board;
  int x1, y1, x2, y2;  // the swap
  Rows judged;         // what the judge started ('r' release, kind code a change)
  int32_t score;       // releaseScore of the wave
};

// Colours 3 and 4 never occur in the background, so each fixture's runs are its own.
const RunCase kRunCases[] = {
    {"horizontal three on the swap pair",
     {".........", ".........", ".........", ".........", "...33....", ".....3...", ".........", ".........",
      ".........", ".........", "........."},
     5, 5, 5, 4,
     {".........", ".........", ".........", ".........", "...rrr...", ".........", ".........", ".........",
      ".........", ".........", "........."},
     60},
    {"horizontal four: the swapped cell becomes a column special",
     {".........", ".........", ".........", ".........", "..33.3...", "....3....", ".........", ".........",
      ".........", ".........", "........."},
     4, 5, 4, 4,
     {".........", ".........", ".........", ".........", "..rrYr...", ".........", ".........", ".........",
      ".........", ".........", "........."},
     120},
    {"horizontal five: a same-colour special on the swapped cell",
     {".........", ".........", ".........", ".........", ".33.33...", "...3.....", ".........", ".........",
      ".........", ".........", "........."},
     3, 5, 3, 4,
     {".........", ".........", ".........", ".........", ".rrSrr...", ".........", ".........", ".........",
      ".........", ".........", "........."},
     200},
    {"vertical three",
     {".........", ".........", "....3....", "....3....", ".....3...", ".........", ".........", ".........",
      ".........", ".........", "........."},
     5, 4, 4, 4,
     {".........", ".........", "....r....", "....r....", "....r....", ".........", ".........", ".........",
      ".........", ".........", "........."},
     60},
    {"vertical four: the swapped cell becomes a row special scoring as a plain block",
     {".........", "....3....", "....3....", ".....3...", "....3....", ".........", ".........", ".........",
      ".........", ".........", "........."},
     5, 3, 4, 3,
     {".........", "....r....", "....r....", "....X....", "....r....", ".........", ".........", ".........",
      ".........", ".........", "........."},
     80},
    {"vertical five: a same-colour special on the swapped cell",
     {".........", "....3....", "....3....", "...3.....", "....3....", "....3....", ".........", ".........",
      ".........", ".........", "........."},
     3, 3, 4, 3,
     {".........", "....r....", "....r....", "....S....", "....r....", "....r....", ".........", ".........",
      ".........", ".........", "........."},
     100},
    {"a T of two runs of three: the shared cell becomes a bomb",
     {".........", ".........", "....3....", "...3.3...", "....3....", "....3....", ".........", ".........",
      ".........", ".........", "........."},
     4, 2, 4, 3,
     {".........", ".........", ".........", "...rBr...", "....r....", "....r....", ".........", ".........",
      ".........", ".........", "........."},
     100},
    {"an L of two runs of three",
     {".........", ".........", ".........", ".........", ".........", "....3....", "..33.....", "....3....",
      "....3....", ".........", "........."},
     4, 5, 4, 6,
     {".........", ".........", ".........", ".........", ".........", ".........", "..rrB....", "....r....",
      "....r....", ".........", "........."},
     100},
    {"a row of four crossing a column of three: a bomb now, the row's special later",
     {".........", ".........", ".........", ".........", "....3....", "..33.3...", "....3....", "....3....",
      ".........", ".........", "........."},
     4, 4, 4, 5,
     {".........", ".........", ".........", ".........", ".........", "..rrBr...", "....r....", "....r....",
      ".........", ".........", "........."},
     160},
};

class RunTable : public BoardTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunTable, JudgeReleasesRunsAndPlacesSpecials) {
  const RunCase& c = GetParam();
  BuildRows(c.board);
  ASSERT_TRUE(harness.Swap(c.x1, c.y1, c.x2, c.y2));
  ASSERT_TRUE(StepToJudge());
  EXPECT_EQ(LastJudge(), Grid(c.judged));
  EXPECT_EQ(probe->scores.back(), c.score);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunTable, ::testing::ValuesIn(kRunCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.what; *p != 0; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
});

}  // namespace
}  // namespace boardtest
