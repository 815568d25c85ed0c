#include <gtest/gtest.h>

#include "engine/demo/DemoScene.h"
#include "tests/support/EngineTest.h"

namespace {

class Determinism : public testsupport::EngineTest {};

// The same seed and frame times give the same game at every optimisation level and under the
// sanitizers; the pinned hash changes only when the demo or the frame loop changes on purpose.
TEST_F(Determinism, TenThousandDemoFramesGiveThePinnedStateHash) {
  const engine::demo::DemoResult first = engine::demo::RunDemo(10000, 2026);
  EXPECT_GT(first.spawned, 1000);
  EXPECT_GT(first.liveMovers, 5);
  EXPECT_EQ(first.pulses, 666);  // every 0.25 s of 166.7 s
  const engine::demo::DemoResult again = engine::demo::RunDemo(10000, 2026);
  EXPECT_EQ(again.hash, first.hash);
  EXPECT_NE(engine::demo::RunDemo(10000, 2027).hash, first.hash);
  EXPECT_EQ(first.hash, 17818459429052575239ull) << first.hash;
}

}  // namespace
