#include "tests/support/EngineTest.h"

#include <cstdlib>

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
  ResetEverything();
  engine::Clocks::Set(nullptr);
}

void EngineTest::Step(int frames, float dt) { engine::World::Current().StepFrames(frames, dt); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
  return engine::World::Current().StepUntil(condition, maxFrames, dt);
}

}  // namespace testsupport
