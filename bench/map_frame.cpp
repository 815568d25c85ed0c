// The stage map's frame as the camera crosses into a page whose pack is not built yet: the
// lowest background piece moves up, the page design is loaded and a creator pack is placed for
// it. Goal: under 2 ms. Also the map's frame while a creator pack copies its icons.
// links: game_map game_stages game_playerdata game_shell

#include <benchmark/benchmark.h>

#include "bench/QuietMain.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "map/StageMapManager.h"
#include "map/StageMapScene.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "tests/map/LongStageTable.h"  // shared with the map tests

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh world with an in-memory save record of `played` results, the normal table repeated to
// 450 stages and the normal map scene loaded on stage 30; returns its controller.
StageMapManager* OpenMap(int32_t played) {
  engine::World::Reset();
  WorldManager::ResetStatics();
  maptest::UseLongStageTable(450);
  engine::GameObject* saveObject = engine::GameObject::Create("SaveData");
  saveObject->SetActive(false);
  SaveData* save = saveObject->AddComponent<SaveData>();
  SaveData::instance = save;
  engine::GameObject::DontDestroyOnLoad(saveObject);
  save->data.stageStars.assign(static_cast<size_t>(played), 2);
  WorldManager::SetStageNumber(30);
  RegisterStageMapScenes();
  engine::SceneManager::LoadScene("StageMap1");
  engine::World& world = engine::World::Current();
  world.Step(kFrame);
  world.Step(kFrame);
  return engine::FindObjectOfType<StageMapManager>();
}

void BM_MapFrameCrossingIntoAnUnbuiltPage(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    StageMapManager* map = OpenMap(100);
    map->bgCamera->transform().SetLocalPosition({0, 2 * 800 + 50, 0});  // page 2: builds page 3
    engine::World& world = engine::World::Current();                    // each reset makes a new world
    state.ResumeTiming();
    world.Step(kFrame);
  }
  engine::World::Reset();
}
BENCHMARK(BM_MapFrameCrossingIntoAnUnbuiltPage)->Unit(benchmark::kMicrosecond);

void BM_MapFrameWhileAPackCopiesItsIcons(benchmark::State& state) {
  StageMapManager* map = OpenMap(100);
  map->bgCamera->transform().SetLocalPosition({0, 2 * 800 + 50, 0});
  engine::World& world = engine::World::Current();
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  engine::World::Reset();
}
BENCHMARK(BM_MapFrameWhileAPackCopiesItsIcons)->Unit(benchmark::kMicrosecond);

}  // namespace

HAMSTER_QUIET_BENCHMARK_MAIN()
