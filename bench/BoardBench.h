#pragma once
// The board benchmarks' boards: the tests' board harness on a freshly reset engine, quiet log.

#include <cstdint>
#include <memory>

#include "engine/Log.h"
#include "tests/puzzle/board/BoardHarness.cpp"  // the board harness is shared with the tests
#include "tests/puzzle/board/FirstWorldLayout.h"

namespace boardbench {

inline std::unique_ptr<boardtest::BoardHarness> FreshBoard(const char* layout, uint32_t seed) {
  boardtest::BoardHarness::ResetEngine();
  engine::Log::SetEcho(false);
  auto board = std::make_unique<boardtest::BoardHarness>();
  board->Build(layout, seed);
  return board;
}

// The first-world board.
inline std::unique_ptr<boardtest::BoardHarness> FreshBoard(uint32_t seed) {
  return FreshBoard(boardtest::kFirstWorldLayout, seed);
}

}  // namespace boardbench
