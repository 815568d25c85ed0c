// The move search's compact copy answers as the board's own run test does, for every adjacent
// pair: on boards at rest and on boards that already hold a run (which the board's window test
// also finds beside an exchange that does not touch it).

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "puzzle/board/SwapSearch.h"
#include "tests/puzzle/board/BoardFixture.h"

namespace boardtest {
namespace {

class SwapSearchTest : public BoardTest {};

// The board's answer: the two contents exchanged in place, the run test through either cell.
bool BoardAnswer(BlockManager& b, Block* a, Block* c) {
  std::swap(a->blockColor, c->blockColor);
  const bool run = b.SameCheck(a) || b.SameCheck(c);
  std::swap(a->blockColor, c->blockColor);
  return run;
}

TEST_F(SwapSearchTest, EveryPairAnswersAsTheBoardsRunTest) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    ASSERT_TRUE(harness.Build(std::string(99, '0'), seed, StageSettings{.colors = 4}));
    BlockManager& b = harness.board();
    // Half the boards get a run of three painted in that no judge has taken yet.
    if (seed % 2 == 0) harness.Paint(std::string(9 * static_cast<size_t>(seed % 11), '.') + "111");
    SwapSearch search(b);
    int pairs = 0;
    for (int32_t y = 0; y < b.blockTotalY; ++y) {
      for (int32_t x = 0; x < b.blockTotalX; ++x) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          Block* other = b.Cell(x + dx, y + dy);
          if (other == nullptr) continue;
          const int32_t at = x + 9 * y;
          EXPECT_EQ(search.Stands(at, at + dx + 9 * dy), BoardAnswer(b, b.Cell(x, y), other))
              << "seed " << seed << " pair " << x << "," << y << " +" << dx << "," << dy;
          ++pairs;
        }
      }
    }
    EXPECT_EQ(pairs, 178);
  }
}

}  // namespace
}  // namespace boardtest
