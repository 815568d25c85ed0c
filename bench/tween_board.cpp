// The board during a chain: about a hundred cell pictures moving at once. Goal: one board frame
// of tween work well under 100 µs.
// links: tween

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/World.h"
#include "tween/Tween.h"

namespace {

constexpr int kCells = 100;
constexpr float kFrame = 1.0f / 60.0f;

// A cell that keeps its prepared swap table and counts its swap ends.
class Cell : public engine::Component {
 public:
  tween::Options swapTable;
  engine::GameObject* sprite = nullptr;
  int finished = 0;
  void SwapFinish() { ++finished; }
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table({{"SwapFinish", &Cell::SwapFinish}}, Component::Messages());
    return table;
  }
};

std::vector<Cell*> MakeBoard(float swapTime) {
  engine::World::Reset();
  engine::GameObject* board = engine::GameObject::Create("board");
  std::vector<Cell*> cells;
  for (int i = 0; i < kCells; ++i) {
    engine::GameObject* cellObject = engine::GameObject::Create("cell", board);
    cellObject->transform().SetLocalPosition({static_cast<float>(i % 9) * 10, static_cast<float>(i / 9) * -10, 0});
    auto* cell = cellObject->AddComponent<Cell>();
    cell->sprite = engine::GameObject::Create("sprite", cellObject);
    cell->swapTable = tween::Options::Make("x", 0, "y", 0, "time", swapTime, "islocal", true, "easetype",
                                           tween::EaseType::easeInOutCubic, "oncomplete", "SwapFinish",
                                           "oncompletetarget", cellObject);
    cells.push_back(cell);
  }
  return cells;
}

void StartSwaps(const std::vector<Cell*>& cells) {
  for (Cell* cell : cells) {
    cell->sprite->transform().SetLocalPosition({10, 0, 0});
    cell->swapTable.Set("easetype", tween::EaseType::easeInOutCubic);
    tween::Tween::MoveTo(cell->sprite, cell->swapTable);
  }
}

// One frame with a hundred moves running.
void BM_FrameWithHundredMoves(benchmark::State& state) {
  const auto cells = MakeBoard(1.0e6f);
  StartSwaps(cells);
  engine::World::Current().Step(kFrame);
  for (auto _ : state) engine::World::Current().Step(kFrame);
  state.SetItemsProcessed(state.iterations() * kCells);
  engine::World::Reset();
}
BENCHMARK(BM_FrameWithHundredMoves);

// A whole swap wave: a hundred tweens started from prepared tables and run to their completions
// (0.175 s, 11 frames). Reported per frame.
void BM_SwapWave(benchmark::State& state) {
  const auto cells = MakeBoard(0.175f);
  constexpr int kFramesPerWave = 11;
  for (auto _ : state) {
    StartSwaps(cells);
    for (int f = 0; f < kFramesPerWave; ++f) engine::World::Current().Step(kFrame);
  }
  if (cells.front()->finished != static_cast<int>(state.iterations()))
    state.SkipWithError("a swap did not finish once");
  state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations() * kFramesPerWave),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::World::Reset();
}
BENCHMARK(BM_SwapWave);

}  // namespace

BENCHMARK_MAIN();
