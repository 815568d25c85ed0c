// Heap allocations per frame and memory over a long run: the board's frame at rest and during a
// chain, counted by a replaced global operator new. Goals: none at rest, none per chain frame
// beyond what the rules create (new cells' effects), flat memory over a million headless frames.
// links: game_board game_stages

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>

#include "bench/ShortMode.h"
#include "bench/AllocationCounter.h"
#include "bench/BoardBench.h"

namespace {

using allocationcounter::allocations;
using boardbench::FreshBoard;

// The board runs on the main thread alone: every allocation there counts.
[[maybe_unused]] const bool kCountsTheMainThread = (allocationcounter::counting = true);

long long InUseBytes() { return static_cast<long long>(mallinfo2().uordblks); }

void BM_AllocationsPerFrameAtRest(benchmark::State& state) {
  auto board = FreshBoard(3);
  board->StepUntilRest();
  board->Step(60);
  const long long before = allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    board->Step(1);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) /
                                       static_cast<double>(std::max(1LL, frames));
}
BENCHMARK(BM_AllocationsPerFrameAtRest);

// A board whose effect pools have had their first fill: prepared over its first frames, then one
// whole move played to rest, none of it counted.
std::unique_ptr<boardtest::BoardHarness> FilledBoard(uint32_t seed) {
  auto board = FreshBoard(seed);
  board->Step(120);
  if (board->PlayFirstMove()) board->StepUntilRest();
  return board;
}

void BM_AllocationsPerFrameDuringChain(benchmark::State& state) {
  auto board = FilledBoard(5);
  board->PlayFirstMove();
  long long counted = 0;
  long long frames = 0;
  for (auto _ : state) {
    if (board->AtRest()) {
      state.PauseTiming();
      if (!board->PlayFirstMove()) {
        board = FilledBoard(static_cast<uint32_t>(frames) + 11);
        board->PlayFirstMove();
      }
      state.ResumeTiming();
    }
    const long long before = allocations.load();
    board->Step(1);
    counted += allocations.load() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(std::max(1LL, frames));
}
BENCHMARK(BM_AllocationsPerFrameDuringChain);

// A million frames of a board that is played move after move: heap in use at the start and the
// end of the run (after the first thousand frames have filled the pools).
void BM_MemoryOverAMillionFrames(benchmark::State& state) {
  for (auto _ : state) {
    auto board = FreshBoard(9);
    long long start = 0;
    uint32_t seed = 100;
    for (int64_t frame = 0, frames = benchshort::Count(1'000'000, 3'000); frame < frames; ++frame) {
      if (board->AtRest() && !board->PlayFirstMove()) {
        board.reset();
        board = FreshBoard(seed++);
      }
      board->Step(1);
      if (frame == 1000) start = InUseBytes();
    }
    state.counters["heap_start_kb"] = static_cast<double>(start) / 1024.0;
    state.counters["heap_end_kb"] = static_cast<double>(InUseBytes()) / 1024.0;
  }
}
BENCHMARK(BM_MemoryOverAMillionFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
