// Long seeded games on a board with every kind: they replay exactly (the pinned hashes), need no watchdog, leave
// every counter balanced at rest and never grow an effect pool past its largest use.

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

// The sanitizers make a long game many times slower: under them only the shorter game runs.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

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

struct EveryKindGame {
  uint64_t hash = 0;
  int moves = 0;
  bool balanced = true;
  PoolUse release, typeChange, explosion, damage;
};

EveryKindGame PlayEveryKind(uint32_t seed, int moves) {
  BoardHarness board;
  EXPECT_TRUE(board.Build(kEveryKindLayout, seed));
  EveryKindGame game;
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

// No watchdog, counters balanced after every move, pools no larger than their largest use.
void ExpectSoundGame(const EveryKindGame& game, int moves, const testsupport::LogCapture& log) {
  EXPECT_EQ(log.Count(engine::LogType::Error), 0) << "a watchdog fired or a step failed";
  EXPECT_TRUE(game.balanced);
  // The prepared pools hold 99; the others grow only to the most that played at once.
  EXPECT_LE(game.release.size, std::max<size_t>(99, game.release.peak));
  EXPECT_LE(game.typeChange.size, std::max<size_t>(99, game.typeChange.peak));
  EXPECT_EQ(game.explosion.size, game.explosion.peak);
  EXPECT_EQ(game.damage.size, game.damage.peak);
  EXPECT_EQ(game.moves, moves);
}

// Pinned: the optimised build and the sanitizer build replay these exact games.
TEST_F(EveryKindGameDeterminismTest, AHundredMovesReplayWithBalancedCountersAndBoundedPools) {
  const EveryKindGame game = PlayEveryKind(4242, 100);
  ExpectSoundGame(game, 100, log);
  EXPECT_EQ(game.hash, 6419073563259377464u);
}

TEST_F(EveryKindGameDeterminismTest, AThousandMovesReplayWithBalancedCountersAndBoundedPools) {
  if (kSanitized) GTEST_SKIP() << "the long game runs in the optimised build; the short one covers this build";
  const EveryKindGame game = PlayEveryKind(4242, 1000);
  ExpectSoundGame(game, 1000, log);
  EXPECT_EQ(game.hash, 11646388955394140176u);
}

}  // namespace
}  // namespace boardtest
