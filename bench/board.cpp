// The puzzle board: one judge over a busy 9 x 11 board, one whole move from the swap to rest, and
// the board's frame (its own steps, its cells' steps and their tweens) at rest and while a chain
// plays. Goals: a frame during a chain at most 100 µs, a whole move's frames at most 2 ms.
// links: game_board game_stages

#include <benchmark/benchmark.h>

#include "bench/BoardBench.h"

namespace {

using boardbench::FreshBoard;

// Stripes of two colours in every row: each row holds runs of three and four.
const char* const kBusyColors =
    "........."
    "001110001"
    "110001110"
    "001110001"
    "110001110"
    "001110001"
    "110001110"
    "001110001"
    "110001110"
    "001110001"
    ".........";

// One judge over a board full of runs: every row and column scanned, dozens of releases and
// specials started.
void BM_JudgeBusyBoard(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto board = FreshBoard(7);
    board->Paint(kBusyColors);
    state.ResumeTiming();
    board->board().Judge();
    benchmark::DoNotOptimize(board->board().releaseTotal);
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JudgeBusyBoard)->Unit(benchmark::kMicrosecond);

// A player's move: the swap decision, the swap motion, every wave of the chain and every fall,
// frame by frame until the board rests.
void BM_WholeMove(benchmark::State& state) {
  uint32_t seed = 1;
  int64_t frames = 0;
  int64_t moves = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = FreshBoard(seed++);
    state.ResumeTiming();
    if (board->PlayFirstMove()) {
      frames += board->StepUntilRest() + 1;
      ++moves;
    }
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
  state.counters["frames_per_move"] = moves > 0 ? static_cast<double>(frames) / static_cast<double>(moves) : 0;
}
BENCHMARK(BM_WholeMove)->Unit(benchmark::kMillisecond);

// One frame of a board at rest: idle animations, the hint step, the idle refill pass.
void BM_FrameAtRest(benchmark::State& state) {
  auto board = FreshBoard(3);
  board->StepUntilRest();
  for (auto _ : state) board->Step(1);
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

// One frame while a move plays out: swap motions, judges, waves, refills and falls. Whenever
// the board comes to rest a new move is made (untimed).
void BM_FrameDuringChain(benchmark::State& state) {
  auto board = FreshBoard(5);
  board->PlayFirstMove();
  for (auto _ : state) {
    if (board->AtRest()) {
      state.PauseTiming();
      if (!board->PlayFirstMove()) board = FreshBoard(static_cast<uint32_t>(state.iterations()) + 11);
      state.ResumeTiming();
    }
    board->Step(1);
  }
}
BENCHMARK(BM_FrameDuringChain)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
