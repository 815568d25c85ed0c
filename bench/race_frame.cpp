// One frame of the race scene while all four hamsters run: the controller's clock, goal checks and
// mini-map, each runner's figure, hurdle, food and stamina steps, the movers, the button's colour
// and both following cameras with their parallax. Goal: under 0.5 ms.
// links: game_minigames game_cage game_shell game_online

#include <benchmark/benchmark.h>

#include "bench/QuietMain.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "minigames/RaceModeManager.h"
#include "minigames/RaceScene.h"
#include "minigames/RootHumSter.h"
#include "minigames/RunSpeed.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_RaceFrameFourRunners(benchmark::State& state) {
  engine::World::Reset();
  engine::Random::InitState(3);
  RaceModeManager::ResetStatics();
  RegisterRaceScene();
  engine::SceneManager::LoadScene(minigames::kRaceSceneName);
  engine::World& world = engine::World::Current();
  world.Step(kFrame);
  world.Step(kFrame);
  RaceModeManager* race = RaceModeManager::instance.get();
  // Without a save record the scene has no rivals' rows; the runners run on their scene values.
  race->raceReady = true;
  race->TutorialEnd();
  race->GoWindowClose();
  RootHumSter* runners[] = {race->playerHamster.get(), race->cpu1Hamster.get(), race->cpu2Hamster.get(),
                            race->cpu3Hamster.get()};
  for (int i = 0; i < 120; ++i) world.Step(kFrame);
  for (auto _ : state) {
    world.Step(kFrame);
    // Keep everyone on the course, before the goal, with their stamina up.
    for (RootHumSter* runner : runners) {
      if (runner->X() > 2400) runner->MoveBy(-2000);
      if (runner->staminaCurrent < 30) runner->staminaCurrent = runner->staminaMAX;
    }
  }
  state.counters["x"] = runners[0]->X();
  engine::World::Reset();
}
BENCHMARK(BM_RaceFrameFourRunners)->Unit(benchmark::kMicrosecond);

}  // namespace

HAMSTER_QUIET_BENCHMARK_MAIN()
