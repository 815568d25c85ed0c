#pragma once
// Base fixture for tests that run the engine: a fresh world, a temporary app data folder, a
// manual clock that follows the frames, a seeded random source and captured log lines.

#include <gtest/gtest.h>

#include <memory>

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

  TempDir appDir;
  std::shared_ptr<engine::ManualClock> clock;
  LogCapture log;
};

}  // namespace testsupport
