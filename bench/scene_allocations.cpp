// Heap allocations per frame of the whole game: at rest in the title, the map, the cage and a
// stage waiting for a move (the scene settled, every reply handled, nothing touched), and in a
// stage while its board plays the chains of dragged swaps. Counted on the main thread only (the
// local server's threads allocate for their own replies), by a replaced global operator new.
// Goal: none at rest; in a chain, only what the rules create (new cells and their effects).
// With HAMSTER_ALLOC_SITES=1 the program also prints the call stacks of the allocations it
// counted (addresses to read with addr2line -f -C -e bench_scene_allocations).
// links: game_app

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "playerdata/SaveData.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/SceneManager2.h"
#include "tests/support/GameRun.h"

namespace {

using allocationcounter::allocations;
using allocationcounter::counting;
using allocationcounter::PrintSites;
using allocationcounter::recordSites;
using allocationcounter::Site;
using allocationcounter::sites;
using testsupport::GameRun;

// Counts the allocations of the frames stepped inside `frames` while `counted` holds (the rest
// are stepped uncounted), and reports them per counted frame.
class FrameCounter {
 public:
  explicit FrameCounter(benchmark::State& state) : state_(state) {
    recordSites = std::getenv("HAMSTER_ALLOC_SITES") != nullptr;
    recorded_.reserve(1 << 16);
    sites = &recorded_;
  }
  ~FrameCounter() {
    state_.counters["allocs_per_frame"] = static_cast<double>(counted_) / static_cast<double>(std::max(1LL, frames_));
    state_.counters["frames"] = static_cast<double>(frames_);
    PrintSites();
    sites = nullptr;
  }
  FrameCounter(const FrameCounter&) = delete;
  FrameCounter& operator=(const FrameCounter&) = delete;

  void Step(GameRun& game) {
    const long long before = allocations;
    counting = true;
    game.Step(1);
    counting = false;
    counted_ += allocations - before;
    ++frames_;
  }

 private:
  benchmark::State& state_;
  std::vector<Site> recorded_;
  long long counted_ = 0;
  long long frames_ = 0;
};

constexpr int kFramesAtRest = 600;

bool Settle(GameRun& game) {
  if (!game.RunUntilSceneSettled() || !game.StepUntilNetworkQuiet()) return false;
  game.Step(120);  // windows that open by themselves
  return true;
}

bool ReachTitle(GameRun& game) { return game.Start() && game.RunUntilScene("Title") && Settle(game); }

// The title tapped with the record's cage-start choice.
bool ReachMapOrCage(GameRun& game, bool cage) {
  if (!ReachTitle(game)) return false;
  SaveData::LiveData()->cageStartFlag = cage;
  return game.TapObject("TouchToStart") && game.RunUntilScene(cage ? "Cage" : "StageSelect000") && Settle(game);
}

StageModeManager* Stage() {
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  StageModeManager* stage = object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
  return stage != nullptr && stage->restTouchInit ? stage : nullptr;
}

// From the map at rest, the current stage loaded as its ready window's play button does, until
// the stage waits for its first move.
bool ReachStage(GameRun& game) {
  if (!ReachMapOrCage(game, false)) return false;
  SceneManager2::Load("Stage");
  if (!game.RunUntilScene("Stage", 900)) return false;
  return game.StepUntil([] { return Stage() != nullptr && StageAutoPlayer::WaitsForMove(*Stage()); }) && Settle(game);
}

enum class Scene { Title, Map, Cage, Stage };

void BM_AllocationsPerFrameAtRest(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const auto scene = static_cast<Scene>(state.range(0));
  const char* const names[] = {"Title", "StageSelect000", "Cage", "Stage"};
  for (auto _ : state) {
    GameRun game;
    const bool reached = scene == Scene::Title   ? ReachTitle(game)
                         : scene == Scene::Stage ? ReachStage(game)
                                                 : ReachMapOrCage(game, scene == Scene::Cage);
    if (!reached) {
      state.SkipWithError("the scene was not reached");
      break;
    }
    FrameCounter counter(state);
    for (int frame = 0; frame < kFramesAtRest; ++frame) counter.Step(game);
  }
  state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_AllocationsPerFrameAtRest)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

// A stage played by dragged swaps: the frames from each drag until the board rests again are
// counted, those waiting for the next move are not.
void BM_AllocationsPerFrameInAStageChain(benchmark::State& state) {
  engine::Log::SetEcho(false);
  for (auto _ : state) {
    GameRun game;
    if (!ReachStage(game)) {
      state.SkipWithError("the stage was not reached");
      break;
    }
    StageAutoPlayer chooser(7);
    FrameCounter counter(state);
    for (int moves = 0; moves < 8; ++moves) {
      StageModeManager* stage = Stage();
      StageAutoPlayer::Move move;
      if (stage == nullptr || stage->resultFlag || !StageAutoPlayer::WaitsForMove(*stage) ||
          !chooser.ChooseMove(*stage->blockManager, move))
        break;
      const BlockManager& board = *stage->blockManager;
      game.session().inputs().Drag(game.session().frame() + 1, StageAutoPlayer::ScreenOf(board, move.x1, move.y1),
                                   StageAutoPlayer::ScreenOf(board, move.x2, move.y2), 1);
      for (int frame = 0; frame < 6; ++frame) counter.Step(game);  // the drag and its swap
      for (int frame = 0; frame < 900 && Stage() != nullptr && !StageAutoPlayer::WaitsForMove(*Stage()); ++frame)
        counter.Step(game);
      if (!game.StepUntil([] { return Stage() == nullptr || StageAutoPlayer::WaitsForMove(*Stage()); }, 600)) break;
    }
  }
}
BENCHMARK(BM_AllocationsPerFrameInAStageChain)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
