// The screen stand-in: drawing one frame of a stage while a chain plays (the board's cells, the
// stage's header, gauges and labels) into the 640 × 1,136 screen (goal: at most 4 ms of CPU).
// links: game_app render

#include <benchmark/benchmark.h>

#include "bench/QuietMain.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "map/WorldManager.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"

namespace {

constexpr float kRenderFrame = 1.0f / 60.0f;

// Stage 24 of the normal world, a swap dragged and ten frames of its chain played.
bool EnterChain(uint32_t seed) {
  engine::World::Reset();
  engine::Prefs::Reset();
  engine::Application::Reset();
  StageModeManager::ResetStatics();
  StageData::ResetStatics();
  WorldManager::ResetStatics();
  WorldManager::SetStageNumber(24);
  engine::Random::InitState(seed);
  engine::Screen::SetSize(640, 1136);
  RegisterStageScene();
  engine::SceneManager::LoadScene(stages::kStageSceneName);
  engine::World& world = engine::World::Current();
  world.StepFrames(3, kRenderFrame);
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  StageModeManager* stage = object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
  if (stage == nullptr) return false;
  world.StepUntil([&] { return StageAutoPlayer::WaitsForMove(*stage); }, 600, kRenderFrame);
  StageAutoPlayer chooser(seed);
  StageAutoPlayer::Move move;
  if (!chooser.ChooseMove(*stage->blockManager, move)) return false;
  const auto at = [&](int32_t x, int32_t y) { return StageAutoPlayer::ScreenOf(*stage->blockManager, x, y); };
  engine::Input::QueueTouches({engine::Touch{0, at(move.x1, move.y1), {}, engine::TouchPhase::Began, 1}});
  world.StepFrames(1, kRenderFrame);
  engine::Input::QueueTouches({engine::Touch{0, at(move.x2, move.y2), {}, engine::TouchPhase::Moved, 1}});
  world.StepFrames(1, kRenderFrame);
  engine::Input::QueueTouches({engine::Touch{0, at(move.x2, move.y2), {}, engine::TouchPhase::Ended, 1}});
  world.StepFrames(10, kRenderFrame);
  return true;
}

void BM_DrawStageFrameDuringChain(benchmark::State& state) {
  if (!EnterChain(3)) {
    state.SkipWithError("the stage did not start");
    return;
  }
  render::Canvas canvas(640, 1136);
  render::SceneRenderer renderer;
  renderer.Draw(canvas);  // the glyphs the frame prints are rasterised once, as a running game has them
  for (auto _ : state) {
    renderer.Draw(canvas);
    benchmark::DoNotOptimize(canvas.image().rgba.data());
  }
  state.counters["widgets"] = static_cast<double>(renderer.Collect(canvas).size());
  engine::World::Reset();
}
BENCHMARK(BM_DrawStageFrameDuringChain)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

HAMSTER_QUIET_BENCHMARK_MAIN();
