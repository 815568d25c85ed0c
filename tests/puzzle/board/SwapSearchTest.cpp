// The move search's compact copy answers as the board's own run test does, for every adjacent
// pair: on boards at rest and on boards that already hold a run (which the board's window test
// also finds beside an exchange that does not touch it).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/board/SwapSearch.h"
#include "tests/puzzle/board/BoardFixture.h"
#include "tests/puzzle/board/EveryKindLayout.h"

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

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

Pairs Standing(const BlockManager& b) {
  SwapSearch search(b);
  Pairs pairs;
  search.ForEachStanding([&](int32_t a, int32_t c) {
    pairs.emplace_back(a, c);
    return false;
  });
  return pairs;
}

// The board keeps its copy between searches: a change of any field the rules read, made on both
// cells of the first standing (vertical) pair, takes that pair away, and the kept copy answers as
// one taken afresh.
TEST_F(SwapSearchTest, TheKeptCopyIsTakenAgainAfterAnyCellChange) {
  const std::vector<std::pair<const char*, std::function<void(Block&)>>> changes = {
      {"colour", [](Block& c) { c.blockColor = 99; }},
      {"kind", [](Block& c) { c.SetType(Kind(BlockType::Hinder)); }},
      {"status", [](Block& c) { c.SetStatus(Block::Status::Fall); }},
      {"release", [](Block& c) { c.releaseFlag = true; }},
      {"swap stop", [](Block& c) { c.swapPossibleCustom = false; }},
      {"match stop", [](Block& c) { c.sameCheckFlagStop = true; }},
      {"row lock",
       [](Block& c) {
         c.SetLock2Flag(true);
         c.SetLock2IsXFlag(false);
       }},
  };
  for (const auto& [name, change] : changes) {
    ASSERT_TRUE(harness.Build(std::string(99, '0'), 3, StageSettings{.colors = 4}));
    BlockManager& b = harness.board();
    const Pairs before = Standing(b);
    ASSERT_FALSE(before.empty());
    const auto [a, c] = before.front();
    ASSERT_EQ(a - c, 9) << "column pairs come first";
    change(*b.Cell(a % 9, a / 9));
    change(*b.Cell(c % 9, c / 9));
    const Pairs after = Standing(b);
    EXPECT_TRUE(after.empty() || after.front() != before.front()) << name;
    b.keptSearch = SwapSearch::Kept();
    EXPECT_EQ(after, Standing(b)) << name;
  }
}

// After each change the kept copy takes again only the cells that changed and the streaks of
// their lines: played move after move on plain and every-kind boards, at rest and in the middle of
// the chain, it answers as a fresh copy.
TEST_F(SwapSearchTest, TheCopyRefreshedAfterEachMoveAnswersAsAFreshOne) {
  for (const std::string& layout : {std::string(99, '0'), std::string(kEveryKindLayout)}) {
    ASSERT_TRUE(harness.Build(layout, 5));
    BlockManager& b = harness.board();
    for (int move = 0; move < 12; ++move) {
      for (const int frames : {6, 3000}) {
        if (frames == 3000) ASSERT_GE(harness.StepUntilRest(frames), 0);
        else harness.Step(frames);
        const Pairs refreshed = Standing(b);
        b.keptSearch = SwapSearch::Kept();
        ASSERT_EQ(refreshed, Standing(b)) << harness.KindText() << "move " << move << ", after " << frames << " frames";
      }
      if (!harness.PlayFirstMove()) break;
    }
  }
}

// Writes that reach a cell other than through its own fields: contents exchanged by std::swap (the
// temporary is a copy outside any cell), a copied field written on its own (the cell stays as it
// was), and a search made inside another's walk (it answers from a copy of its own). After each,
// the kept copy answers as a fresh one.
TEST_F(SwapSearchTest, WritesThroughCopiesAndNestedSearchesKeepTheCopyTrue) {
  ASSERT_TRUE(harness.Build(std::string(99, '0'), 7, StageSettings{.colors = 4}));
  BlockManager& b = harness.board();
  auto fresh = [&] {
    b.keptSearch = SwapSearch::Kept();
    return Standing(b);
  };
  const Pairs before = Standing(b);
  ASSERT_FALSE(before.empty());
  const int32_t a = before.front().first, c = before.front().second;
  Block& lower = *b.Cell(a % 9, a / 9);
  Block& upper = *b.Cell(c % 9, c / 9);
  ASSERT_NE(static_cast<int32_t>(lower.blockColor), static_cast<int32_t>(upper.blockColor));

  std::swap(lower.blockColor, upper.blockColor);
  const Pairs swapped = Standing(b);
  EXPECT_EQ(swapped, fresh());
  std::swap(lower.blockColor, upper.blockColor);
  EXPECT_EQ(Standing(b), before);

  auto copy = lower.blockColor;
  copy = static_cast<int32_t>(upper.blockColor);
  EXPECT_NE(static_cast<int32_t>(lower.blockColor), static_cast<int32_t>(copy));
  EXPECT_EQ(Standing(b), before);

  Pairs walked;
  {
    SwapSearch outer(b);
    outer.ForEachStanding([&](int32_t x, int32_t y) {
      // Writes during the walk reach the next search, not this one.
      lower.blockColor = 99;
      upper.blockColor = 99;
      SwapSearch inner(b);
      EXPECT_FALSE(inner.Stands(a, c)) << "the inner search takes the board as it is now";
      walked.emplace_back(x, y);
      return false;
    });
  }
  EXPECT_EQ(walked, before);
  const Pairs after = Standing(b);
  EXPECT_EQ(after, fresh());
  EXPECT_TRUE(after.empty() || after.front() != before.front());
}

}  // namespace
}  // namespace boardtest
