// The stage scene: one whole frame (board, controller, HUD, time gauge, star gauge, tweens) while
// a chain plays, with p50 and p99 of each frame's CPU time over the chain frames of many moves
// (goal: p99 at most 100 µs);
// and one stage played from its start to its result by the automatic player, the unit of the
// stage check tool's run.
// links: stage_tools

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "bench/ShortMode.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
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
#include "tools/StagePlay.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

StageModeManager* Controller() {
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  return object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
}

// Stage 24 of the normal world: 5 colours, many moves and a high score goal, so it runs long.
StageModeManager* EnterStage(uint32_t seed) {
  engine::World::Reset();
  engine::Prefs::Reset();
  engine::Application::Reset();
  engine::Log::SetEcho(false);
  StageModeManager::ResetStatics();
  StageData::ResetStatics();
  WorldManager::ResetStatics();
  WorldManager::SetStageNumber(24);
  engine::Random::InitState(seed);
  RegisterStageScene();
  engine::SceneManager::LoadScene(stages::kStageSceneName);
  engine::World::Current().StepFrames(3, kFrame);
  return Controller();
}

// The CPU time this thread has used, in microseconds: the machine's other load does not count.
double ThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void BM_StageFrameDuringChain(benchmark::State& state) {
  engine::Ref<StageModeManager> stage = EnterStage(3);  // empty once its world is gone
  StageAutoPlayer chooser(3);
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    // Wait for rest, then drag a standing swap; the frames after it play its chain. A stage that
    // ended gives way to a fresh one (in a fresh world).
    while (stage == nullptr || !StageAutoPlayer::WaitsForMove(*stage)) {
      if (stage == nullptr || stage->resultFlag) stage = EnterStage(static_cast<uint32_t>(frames.size() + 1));
      else engine::World::Current().StepFrames(1, kFrame);
    }
    BlockManager& board = *stage->blockManager;
    StageAutoPlayer::Move move;
    if (!chooser.ChooseMove(board, move)) {
      stage = EnterStage(static_cast<uint32_t>(frames.size() + 2));
      state.ResumeTiming();
      continue;
    }
    engine::World& world = engine::World::Current();
    const auto at = [&](int32_t x, int32_t y) { return StageAutoPlayer::ScreenOf(board, x, y); };
    engine::Input::QueueTouches({engine::Touch{0, at(move.x1, move.y1), {}, engine::TouchPhase::Began, 1}});
    world.StepFrames(1, kFrame);
    engine::Input::QueueTouches({engine::Touch{0, at(move.x2, move.y2), {}, engine::TouchPhase::Moved, 1}});
    world.StepFrames(1, kFrame);
    engine::Input::QueueTouches({engine::Touch{0, at(move.x2, move.y2), {}, engine::TouchPhase::Ended, 1}});
    state.ResumeTiming();
    // The chain's frames, each timed on its own.
    for (int i = 0; i < 60; ++i) {
      const double start = ThreadCpuMicros();
      world.StepFrames(1, kFrame);
      frames.push_back(ThreadCpuMicros() - start);
    }
  }
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["p50_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
  }
  engine::World::Reset();
}
BENCHMARK(BM_StageFrameDuringChain)->Iterations(benchshort::Count(200, 3))->Unit(benchmark::kMillisecond);

void BM_PlayStageToResult(benchmark::State& state) {
  engine::Log::SetEcho(false);
  uint32_t seed = 1;
  for (auto _ : state) {
    const auto result = stagetools::PlayStage(0, 1, seed++);
    benchmark::DoNotOptimize(result.score);
  }
}
BENCHMARK(BM_PlayStageToResult)->Iterations(benchshort::Count(5, 1))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
