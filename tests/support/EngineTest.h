#pragma once
// Base fixture for tests that run the engine: a fresh world, a temporary app data folder, a
// manual clock that follows the frames, a seeded random source and captured log lines.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/BackgroundWork.h"
#include "engine/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1, float dt = kFrame);
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600, float dt = kFrame);
  // For what another thread answers: each frame is stepped once the work under way off the main
  // thread has finished (web replies, the SDK stand-ins' callbacks, reply parses:
  // app/BackgroundWork.h), so a reply is seen on the frame after its request however busy the
  // machine is, and a count of frames means the same on any machine.
  void StepAnswered(int frames, float dt = kFrame);
  // Steps so until the condition holds, at most `maxFrames` frames. Real time ends the wait only as
  // a last guard against a hung run (3 minutes).
  bool StepUntilAnswered(const std::function<bool()>& condition, int maxFrames = 3600, float dt = kFrame);

  TempDir appDir;
  std::shared_ptr<engine::ManualClock> clock;
  LogCapture log;

 private:
  app::BackgroundWork background_;
};

}  // namespace testsupport
