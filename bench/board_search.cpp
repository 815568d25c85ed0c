// The move search: the hint search (every standing swap in the board's order) on the compact copy,
// against a plain scan written here (for each adjacent pair, exchange two colours in a flat array,
// look for a run of three through either cell, exchange back), on the same 64 seeded plain boards
// and on a board with every kind. Goals: at most 1.0x the plain scan on plain boards, within 2x
// on the every-kind board. Also a reshuffle of a board with no move, a frame during a full-board
// rainbow with rainbow, and a whole move on the every-kind board (goal: at most 2 ms of CPU).
// links: game_board game_stages

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BoardBench.h"
#include "engine/Log.h"
#include "puzzle/board/SwapSearch.h"
#include "tests/puzzle/board/EveryKindLayout.h"

namespace {

using boardbench::FreshBoard;
using boardtest::BoardHarness;

const std::string kPlain(99, '0');

// The plain scan's input: the colours of the matchable cells, -1 elsewhere.
std::vector<int32_t> Colours(const BlockManager& b) {
  std::vector<int32_t> colours;
  for (int32_t y = 0; y < b.blockTotalY; ++y) {
    for (int32_t x = 0; x < b.blockTotalX; ++x) {
      const Block* c = b.Cell(x, y);
      colours.push_back(c->CanMatch() && c->CanSwap() ? c->blockColor : -1);
    }
  }
  return colours;
}

bool RunOfThree(const std::vector<int32_t>& c, int32_t at) {
  const int32_t x = at % 9, y = at / 9, k = c[static_cast<size_t>(at)];
  if (k < 0) return false;
  auto same = [&](int32_t cx, int32_t cy) { return cx >= 0 && cx < 9 && cy >= 0 && cy < 11 && c[static_cast<size_t>(cx + 9 * cy)] == k; };
  int32_t row = 1, column = 1;
  for (int32_t i = x - 1; same(i, y); --i) ++row;
  for (int32_t i = x + 1; same(i, y); ++i) ++row;
  for (int32_t i = y - 1; same(x, i); --i) ++column;
  for (int32_t i = y + 1; same(x, i); ++i) ++column;
  return row >= 3 || column >= 3;
}

int PlainScan(std::vector<int32_t>& c) {
  int found = 0;
  auto trial = [&](int32_t a, int32_t b) {
    if (c[static_cast<size_t>(a)] < 0 || c[static_cast<size_t>(b)] < 0) return;
    std::swap(c[static_cast<size_t>(a)], c[static_cast<size_t>(b)]);
    found += RunOfThree(c, a) || RunOfThree(c, b) ? 1 : 0;
    std::swap(c[static_cast<size_t>(a)], c[static_cast<size_t>(b)]);
  };
  for (int32_t y = 0; y + 1 < 11; ++y) {
    for (int32_t x = 0; x < 9; ++x) trial(x + 9 * (y + 1), x + 9 * y);
  }
  for (int32_t y = 0; y < 11; ++y) {
    for (int32_t x = 1; x < 9; ++x) trial(x + 9 * y, x - 1 + 9 * y);
  }
  return found;
}

int HintSearch(const BlockManager& b) {
  SwapSearch search(b);
  int found = 0;
  search.ForEachStanding([&](int32_t, int32_t) {
    ++found;
    return false;
  });
  return found;
}

struct Boards {
  std::vector<std::unique_ptr<BoardHarness>> boards;
  std::vector<std::vector<int32_t>> colours;
};

// The boards live in one engine world, built once.
Boards& SearchBoards(bool everyKind) {
  static Boards plain, every;
  Boards& set = everyKind ? every : plain;
  if (set.boards.empty()) {
    BoardHarness::ResetEngine();
    engine::Log::SetEcho(false);
    const int count = everyKind ? 1 : 64;
    for (int i = 0; i < count; ++i) {
      auto board = std::make_unique<BoardHarness>();
      board->Build(everyKind ? boardtest::kEveryKindLayout : kPlain, static_cast<uint32_t>(100 + i));
      board->StepUntilRest();
      set.colours.push_back(Colours(board->board()));
      set.boards.push_back(std::move(board));
    }
  }
  return set;
}

void BM_HintSearchPlainBoards(benchmark::State& state) {
  Boards& set = SearchBoards(false);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(HintSearch(set.boards[i++ % set.boards.size()]->board()));
}
BENCHMARK(BM_HintSearchPlainBoards)->Unit(benchmark::kMicrosecond);

void BM_PlainScanPlainBoards(benchmark::State& state) {
  Boards& set = SearchBoards(false);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PlainScan(set.colours[i++ % set.colours.size()]));
}
BENCHMARK(BM_PlainScanPlainBoards)->Unit(benchmark::kMicrosecond);

void BM_HintSearchEveryKindBoard(benchmark::State& state) {
  Boards& set = SearchBoards(true);
  for (auto _ : state) benchmark::DoNotOptimize(HintSearch(set.boards.front()->board()));
}
BENCHMARK(BM_HintSearchEveryKindBoard)->Unit(benchmark::kMicrosecond);

void BM_PlainScanEveryKindBoard(benchmark::State& state) {
  Boards& set = SearchBoards(true);
  for (auto _ : state) benchmark::DoNotOptimize(PlainScan(set.colours.front()));
}
BENCHMARK(BM_PlainScanEveryKindBoard)->Unit(benchmark::kMicrosecond);

// A reshuffle of a board left without a move: new colours, the move guarantee, the effects.
void BM_ReshuffleNoMoveBoard(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto board = FreshBoard(kPlain.c_str(), 5);
    state.ResumeTiming();
    board->board().Reset();
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReshuffleNoMoveBoard)->Unit(benchmark::kMicrosecond);

// One frame while two rainbows swapped together clear the whole board.
void BM_FrameDuringRainbowWithRainbow(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto board = FreshBoard(kPlain.c_str(), 9);
    board->cell(4, 5).SetType(Kind(BlockType::SameColorRelease));
    board->cell(4, 6).SetType(Kind(BlockType::SameColorRelease));
    board->SwapDirect(4, 5, 4, 6);
    board->Step(12);  // the swap ends and every cell starts its release
    state.ResumeTiming();
    board->Step(1);
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FrameDuringRainbowWithRainbow)->Unit(benchmark::kMicrosecond);

// A player's move on the every-kind board, frame by frame until the board rests.
void BM_WholeMoveEveryKindBoard(benchmark::State& state) {
  uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = FreshBoard(boardtest::kEveryKindLayout, seed++);
    board->Step(120);  // the effect pools are prepared
    state.ResumeTiming();
    if (board->PlayFirstMove()) board->StepUntilRest();
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WholeMoveEveryKindBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
