// The stage check's plays: every play ends at its result, a game over as well as a clear, with the
// score the result shows.

#include <gtest/gtest.h>

#include "tools/StagePlay.h"

namespace {

TEST(StagePlay, ClearsAndGameOversBothEndAtTheirResultWithItsScore) {
  int cleared = 0, lost = 0;
  for (uint32_t seed = 1; seed <= 5; ++seed) {  // a stage the automatic player loses about four times in five
    const stagetools::PlayResult play = stagetools::PlayStage(0, 62, seed);
    ASSERT_TRUE(play.finished) << "seed " << seed;
    EXPECT_GT(play.score, 0) << "seed " << seed;
    (play.cleared ? cleared : lost) += 1;
    if (!play.cleared) {
      EXPECT_EQ(play.stars, 0) << "seed " << seed;
    }
  }
  EXPECT_GT(cleared, 0);
  EXPECT_GT(lost, 0);
}

}  // namespace
