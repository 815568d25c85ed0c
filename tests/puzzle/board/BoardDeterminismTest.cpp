// The same layout, seed and swaps give the same board, score and chains, in every build.

#include <gtest/gtest.h>

#include "tests/puzzle/board/BoardHarness.h"
#include "tests/puzzle/board/FirstWorldLayout.h"
#include "tests/support/EngineTest.h"

namespace boardtest {
namespace {

class BoardDeterminismTest : public testsupport::EngineTest {};

struct Game {
  uint64_t hash = 0;
  int64_t score = 0;
  int waves = 0;
  int longestChain = 0;
  int moves = 0;
};

Game Play(uint32_t seed, int moves) {
  BoardHarness board;
  EXPECT_TRUE(board.Build(kFirstWorldLayout, seed));
  Game game;
  for (int i = 0; i < moves && board.PlayFirstMove(); ++i) {
    EXPECT_GE(board.StepUntilRest(), 0);
    ++game.moves;
  }
  game.hash = board.Hash();
  game.score = board.score;
  game.waves = board.waves;
  game.longestChain = board.longestChain;
  return game;
}

TEST_F(BoardDeterminismTest, TheSameSeedAndSwapsReplayTheSameGame) {
  const Game first = Play(20240, 30);
  BoardHarness::ResetEngine();
  const Game second = Play(20240, 30);
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.score, second.score);
  EXPECT_EQ(first.waves, second.waves);
  EXPECT_EQ(first.moves, 30);
  // Pinned: the optimised build and the sanitizer build replay this exact game.
  EXPECT_EQ(first.hash, 16199779048551961743u)
      << "score " << first.score << " waves " << first.waves << " chain " << first.longestChain;
}

TEST_F(BoardDeterminismTest, NormalPlayNeverNeedsAWatchdog) {
  for (uint32_t seed : {3u, 11u, 29u}) {
    BoardHarness::ResetEngine();
    log.Clear();
    Play(seed, 25);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << "seed " << seed;
  }
}

}  // namespace
}  // namespace boardtest
