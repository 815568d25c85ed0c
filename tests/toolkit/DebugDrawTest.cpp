// The log gate's line drawing and editor pause: what shows for how long, the bound on kept lines,
// and release builds and players left alone.

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/DebugDraw.h"
#include "tests/support/EngineTest.h"
#include "toolkit/Debug.h"

namespace {

using engine::DebugDraw;

class DebugDrawing : public testsupport::EngineTest {
 protected:
  // Lines are drawn in development builds only, so the flag is switched on for each test; the
  // release half below switches it off and calls Reset again.
  void SetUp() override {
    engine::Application::SetDevelopmentBuild(true);
    Debug::Reset();
  }
};

TEST_F(DebugDrawing, LinesShowForTheirFrameOrTheirDuration) {
  Debug::DrawLine({0, 0, 0}, {1, 0, 0});
  // Lasts half a second and ignores depth. It ends at {1, 1, 0} + {0, 2, 0} = {1, 3, 0}.
  Debug::DrawRay({1, 1, 0}, {0, 2, 0}, engine::Color::black(), 0.5f, false);
  auto showing = DebugDraw::Showing();
  ASSERT_EQ(showing.size(), 2u);
  EXPECT_EQ(showing[0].color, engine::Color::white());
  EXPECT_TRUE(showing[0].depthTest);
  EXPECT_EQ(showing[1].to, (engine::Vector3{1, 3, 0})) << "a ray ends at its start plus its direction";
  EXPECT_FALSE(showing[1].depthTest);

  // A quarter of a second leaves the ray with 0.25 s to go; the later step of 0.3 s brings the
  // total to 0.55 s, past its end.
  Step(1, 0.25f);
  showing = DebugDraw::Showing();
  ASSERT_EQ(showing.size(), 1u) << "a line without a duration shows for its own frame only";
  EXPECT_EQ(showing[0].color, engine::Color::black());
  Step(1, 0.3f);
  EXPECT_TRUE(DebugDraw::Showing().empty());
}

TEST_F(DebugDrawing, KeptLinesAreBoundedAndReleaseBuildsDrawNothing) {
  // Sixty seconds keep any line from expiring here, so only the capacity limits how many remain.
  // The end points run from 0 to 999, which tells the lines apart.
  for (int i = 0; i < 1000; ++i) Debug::DrawLine({0, 0, 0}, {static_cast<float>(i), 0, 0}, engine::Color::white(), 60);
  const auto showing = DebugDraw::Showing();
  ASSERT_EQ(showing.size(), DebugDraw::kCapacity);
  EXPECT_EQ(showing.back().to.x, 999) << "the newest lines are kept";

  // Clears the kept lines first, or the check for an empty list would see them.
  DebugDraw::Reset();
  engine::Application::SetDevelopmentBuild(false);
  Debug::Reset();
  Debug::DrawLine({0, 0, 0}, {1, 1, 1});
  Debug::Break();
  EXPECT_TRUE(DebugDraw::Showing().empty());
  EXPECT_EQ(DebugDraw::breaks(), 0);
}

TEST_F(DebugDrawing, BreakPausesOnlyTheEditor) {
  Debug::Break();
  EXPECT_EQ(DebugDraw::breaks(), 0) << "a player goes on";
  // The same call now counts, so the platform alone makes the difference.
  engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
  Debug::Break();
  EXPECT_EQ(DebugDraw::breaks(), 1);
}

}  // namespace
