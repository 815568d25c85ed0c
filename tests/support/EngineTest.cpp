/*
 * Gives each test a clean engine and drives its frames. The constructor resets the global state
 * before setting the data paths and the manual clock, since a later reset would undo the paths.
 * Plain steps only advance frames; the answered ones first wait for background work.
 */
#include "tests/support/EngineTest.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace testsupport {

namespace {
void ResetEverything() {
  engine::World::Reset();
  engine::Prefs::Reset();
  engine::Application::Reset();
  engine::Assets::Reset();
  engine::Random::InitState(0);
}
}  // namespace

EngineTest::EngineTest() : clock(std::make_shared<engine::ManualClock>()) {
  ResetEverything();
  engine::Application::SetPersistentDataPath((appDir.path() / "files").string());
  if (const char* data = std::getenv("HAMSTER_DATA_DIR")) engine::Application::SetDataPath(data);
  engine::Clocks::Set(clock);
}

EngineTest::~EngineTest() {
  // Runs while the members still exist, so the world is torn down before its folder and clock go.
  ResetEverything();
  engine::Clocks::Set(nullptr);
}

void EngineTest::Step(int frames, float dt) { engine::World::Current().StepFrames(frames, dt); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
  return engine::World::Current().StepUntil(condition, maxFrames, dt);
}

void EngineTest::StepAnswered(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    // Waiting before the frame lets that frame see the finished reply.
    background_.AwaitBeforeFrame();
    // Work that outlasted the patience (a reply held back on purpose) runs on; the frames go on at
    // a pace that leaves it real time.
    if (app::BackgroundWork::Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step(1, dt);
  }
}

bool EngineTest::StepUntilAnswered(const std::function<bool()>& condition, int maxFrames, float dt) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= until) break;
    StepAnswered(1, dt);
  }
  // Asked once more, because the last frame stepped may have fulfilled it.
  return condition();
}

}  // namespace testsupport
