// One frame of the cage scene with twelve hamsters walking about and every piece of furniture
// placed (the 32 decorations included): the hamsters' motions and activity checks, the draw
// order over all objects, the furniture's steps and the cage level's clocks. Goal: under 1 ms.
// links: game_cage game_shell game_shops

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/QuietMain.h"
#include "cage/CageManager.h"
#include "cage/BedManager.h"
#include "cage/BowlManager.h"
#include "cage/CageScene.h"
#include "cage/DecorationManager.h"
#include "cage/FurnitureManager.h"
#include "cage/SwingManager.h"
#include "cage/WheelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace {

void BM_CageFrameTwelveHamstersAllFurniture(benchmark::State& state) {
  engine::World::Reset();
  engine::Random::InitState(7);
  RegisterCageScene();
  engine::SceneManager::LoadScene(cage::kCageSceneName);
  engine::World& world = engine::World::Current();
  world.Step(1.0f / 60.0f);
  world.Step(1.0f / 60.0f);
  CageManager* cage = engine::FindObjectOfType<CageManager>();
  for (auto& place : cage->catList) {
    place->catNo = 1 + static_cast<int32_t>(&place - &cage->catList[0]);
    place->gameObject()->SetActive(true);
  }
  std::vector<FurnitureManager*> pieces = {cage->pool.get(), cage->hurdle.get(), cage->toy.get(),   cage->slide.get(),
                                           cage->bed.get(),  cage->wheel.get(),  cage->swing.get(), cage->bowl.get()};
  for (auto& decoration : cage->decorationManager->decorationList) pieces.push_back(decoration.get());
  for (FurnitureManager* piece : pieces) piece->gameObject()->SetActive(true);
  world.Step(1.0f / 60.0f);  // the woken pieces start (no inventory: no item)
  for (FurnitureManager* piece : pieces) piece->ChangeSprite(1);
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
  for (auto _ : state) world.Step(1.0f / 60.0f);
  state.counters["hamsters"] = static_cast<double>(cage->catList.size());
  int activeDecorations = 0;
  for (auto& d : cage->decorationManager->decorationList)
    activeDecorations += d && d->gameObject()->activeInHierarchy() ? 1 : 0;
  state.counters["decorations"] = activeDecorations;
  state.counters["objects"] = static_cast<double>(cage->catObjectList.size());
  engine::World::Reset();
}
BENCHMARK(BM_CageFrameTwelveHamstersAllFurniture)->Unit(benchmark::kMicrosecond);

}  // namespace

HAMSTER_QUIET_BENCHMARK_MAIN()
