// A long seeded game on a board with every kind: it replays exactly (the pinned hash), needs no watchdog, leaves
// every counter balanced at rest and never grows an effect pool past its largest use.

#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/board/DamageEffect.h"
#include "puzzle/board/EnemyExplosion.h"
#include "puzzle/board/ReleaseEffect.h"
#include "puzzle/board/TypeChangeEffect.h"
#include "tests/puzzle/board/BoardHarness.h"
#include "tests/puzzle/board/EveryKindLayout.h"
#include "tests/support/EngineTest.h"

namespace boardtest {
namespace {

class EveryKindGameDeterminismTest : public testsupport::EngineTest {};

// How many of a pool's instances play at once, at most, and how large the pool became.
struct PoolUse {
  size_t peak = 0;
  size_t size = 0;
  template <class T>
  void Sample(const std::vector<engine::Ref<T>>& pool) {
    size_t active = 0;
    for (const auto& effect : pool) active += effect && effect->gameObject()->activeSelf() ? 1 : 0;
    peak = std::max(peak, active);
    size = pool.size();
  }
};

struct Game {
  uint64_t hash = 0;
  int moves = 0;
  bool balanced = true;
  PoolUse release, typeChange, explosion, damage;
};

Game Play(uint32_t seed, int moves) {
  BoardHarness board;
  EXPECT_TRUE(board.Build(kEveryKindLayout, seed));
  Game game;
  BlockManager& b = board.board();
  for (int i = 0; i < moves && board.PlayFirstMove(); ++i) {
    int frames = 0;
    while (!board.AtRest() && frames++ < 3000) {
      board.Step(1);
      game.release.Sample(ReleaseEffect::effectList);
      game.typeChange.Sample(TypeChangeEffect::effectList);
      game.explosion.Sample(EnemyExplosion::effectList);
      if (b.damageEffect) game.damage.Sample(b.damageEffect->effectList);
    }
    game.balanced = game.balanced && board.AtRest() && b.swapTotal == 0 && b.fallTotal == 0 && b.releaseTotal == 0 &&
                    b.releaseFinish == 0 && b.blackHoleAnimeNum == 0;
    ++game.moves;
  }
  game.hash = board.Hash();
  return game;
}

TEST_F(EveryKindGameDeterminismTest, AThousandMovesReplayWithBalancedCountersAndBoundedPools) {
  const Game first = Play(4242, 1000);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0) << "a watchdog fired or a step failed";
  EXPECT_TRUE(first.balanced);
  // The prepared pools hold 99; the others grow only to the most that played at once.
  EXPECT_LE(first.release.size, std::max<size_t>(99, first.release.peak));
  EXPECT_LE(first.typeChange.size, std::max<size_t>(99, first.typeChange.peak));
  EXPECT_EQ(first.explosion.size, first.explosion.peak);
  EXPECT_EQ(first.damage.size, first.damage.peak);
  EXPECT_EQ(first.moves, 1000);
  // Pinned: the optimised build and the sanitizer build replay this exact game.
  EXPECT_EQ(first.hash, 119142327056211582u);
}

}  // namespace
}  // namespace boardtest
