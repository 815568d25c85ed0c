// The move search: the hint search (every standing swap in the board's order) on the compact copy,
// refreshed after every move as in the game, against a plain scan written here (for each adjacent
// pair, exchange two colours in a flat array, look for a run of three through either cell,
// exchange back) given the same boards' colours for free, on 64 seeded plain boards and on 64
// boards with every kind. Goals: at most 1.0x the plain scan on plain boards, within 2x on the
// every-kind boards. Also a reshuffle of a board with no move, a frame during a full-board
// rainbow with rainbow, and a whole move on the every-kind board (goal: at most 2 ms of CPU).
// links: game_board game_stages

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BoardBench.h"
#include "engine/Log.h"
#include "puzzle/board/SwapSearch.h"
#include "tests/puzzle/board/EveryKindLayout.h"

namespace {

using boardbench::FreshBoard;
using boardtest::BoardHarness;

const std::string kPlain(99, '0');
constexpr int kSearchBoards = 64;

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
  auto same = [&](int32_t cx, int32_t cy) {
    return cx >= 0 && cx < 9 && cy >= 0 && cy < 11 && c[static_cast<size_t>(cx + 9 * cy)] == k;
  };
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

// The kind and colour of every cell.
using CellState = std::vector<std::pair<int32_t, int32_t>>;

CellState StateOf(const BlockManager& b) {
  CellState cells;
  for (int32_t y = 0; y < b.blockTotalY; ++y) {
    for (int32_t x = 0; x < b.blockTotalX; ++x) cells.emplace_back(b.Cell(x, y)->type, b.Cell(x, y)->blockColor);
  }
  return cells;
}

// A board at rest before and after a player's move, and which of the two it shows now.
struct MovedBoard {
  std::unique_ptr<BoardHarness> harness;
  CellState states[2];
  std::vector<int32_t> colours[2];
  int shown = 1;

  // Gives the board the other state, as a move would: only the cells that differ are written.
  void Move() {
    shown ^= 1;
    BlockManager& b = harness->board();
    const CellState& to = states[shown];
    for (int32_t i = 0; i < static_cast<int32_t>(to.size()); ++i) {
      Block& cell = *b.Cell(i % b.blockTotalX, i / b.blockTotalX);
      if (cell.type != to[static_cast<size_t>(i)].first) cell.type = to[static_cast<size_t>(i)].first;
      if (cell.blockColor != to[static_cast<size_t>(i)].second) cell.blockColor = to[static_cast<size_t>(i)].second;
    }
  }
};

struct SearchSets {
  std::vector<MovedBoard> plain, everyKind;
  engine::Ref<BlockManager> alive;  // empty once a benchmark that resets the engine ran in between
};

// 64 boards of each set in one engine world, each played one move to rest and then put to sleep;
// built again whenever another benchmark reset the engine (random interleaving runs them in any
// order).
SearchSets& Sets() {
  static SearchSets sets;
  if (sets.alive) return sets;
  sets.plain.clear();
  sets.everyKind.clear();
  BoardHarness::ResetEngine();
  engine::Log::SetEcho(false);
  for (int i = 0; i < 2 * kSearchBoards; ++i) {
    const bool everyKind = i >= kSearchBoards;
    MovedBoard moved{std::make_unique<BoardHarness>()};
    moved.harness->Build(everyKind ? boardtest::kEveryKindLayout : kPlain, static_cast<uint32_t>(100 + i));
    moved.harness->StepUntilRest();
    moved.states[0] = StateOf(moved.harness->board());
    moved.colours[0] = Colours(moved.harness->board());
    if (moved.harness->PlayFirstMove()) moved.harness->StepUntilRest();
    // Asleep from now on, so building the next boards does not step this one: the searches read
    // its cells all the same.
    moved.harness->board().gameObject()->root()->SetActive(false);
    moved.harness->templateCell().root()->SetActive(false);
    moved.states[1] = StateOf(moved.harness->board());
    moved.colours[1] = Colours(moved.harness->board());
    (everyKind ? sets.everyKind : sets.plain).push_back(std::move(moved));
  }
  sets.alive = &sets.plain.front().harness->board();
  return sets;
}

double ThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Each round moves every board of the set (untimed), then times the hint search over all of them
// (its copy refreshed after the move, as in the game) and the plain scan over the same boards;
// the counters are each one's CPU time per board and their ratio.
void SearchAfterEveryMove(benchmark::State& state, std::vector<MovedBoard>& boards) {
  double hint = 0, plain = 0;
  int found = 0;  // kept, so neither search is optimised away
  for (auto _ : state) {
    for (MovedBoard& b : boards) b.Move();
    const double start = ThreadCpuMicros();
    for (const MovedBoard& b : boards) found += HintSearch(b.harness->board());
    const double middle = ThreadCpuMicros();
    for (MovedBoard& b : boards) found += PlainScan(b.colours[b.shown]);
    plain += ThreadCpuMicros() - middle;
    hint += middle - start;
  }
  benchmark::DoNotOptimize(found);
  const double searches = static_cast<double>(state.iterations()) * static_cast<double>(boards.size());
  state.counters["hint_us"] = hint / searches;
  state.counters["plain_us"] = plain / searches;
  state.counters["ratio"] = plain > 0 ? hint / plain : 0;
}

void BM_HintSearchAgainstPlainScanPlainBoards(benchmark::State& state) { SearchAfterEveryMove(state, Sets().plain); }
BENCHMARK(BM_HintSearchAgainstPlainScanPlainBoards)->Unit(benchmark::kMicrosecond);

void BM_HintSearchAgainstPlainScanEveryKindBoards(benchmark::State& state) {
  SearchAfterEveryMove(state, Sets().everyKind);
}
BENCHMARK(BM_HintSearchAgainstPlainScanEveryKindBoards)->Unit(benchmark::kMicrosecond);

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
