#pragma once
// Board tests: a board harness in a fresh engine, fixtures written as eleven rows of nine cells,
// and a probe that reads the board at the moment a judge has started its releases.
//
// Fixture cells: a digit is a Normal block of that colour; '.' is a Normal block of the
// background, whose colours 0 to 2 (x + 2y mod 3) make no run and no swap into one with them;
// 'H' Hinder, 'D' Hinder2, 'L' Lock, '_' an empty cell, 'g' a wall; any other character is taken
// as a layout character as it stands.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "tests/puzzle/board/BoardHarness.h"
#include "tests/support/EngineTest.h"

namespace boardtest {

using Rows = std::vector<std::string>;

// What a judge started, cell by cell: 'r' a release, the kind code of a kind change, '.' nothing.
class JudgeProbe : public engine::Component {
 public:
  engine::Ref<BlockManager> board;
  std::vector<std::string> judged;  // one grid per judge
  std::vector<int32_t> scores;      // releaseScore after each judge
  void OnJudge();
  const engine::MessageTable& Messages() const override;
};

class BoardTest : public testsupport::EngineTest {
 protected:
  // Builds the fixture with 5 colours (seed 1) and attaches the probe.
  void BuildRows(const Rows& rows, uint32_t seed = 1, StageSettings settings = {});
  // The layout a fixture gives the board (digits and '.' become "0").
  static std::string LayoutOf(const Rows& rows);
  static std::string ColorsOf(const Rows& rows);
  // Joins rows with line feeds, as Text() and KindText() print the board.
  static std::string Grid(const Rows& rows);
  std::string LastJudge() const { return probe->judged.empty() ? std::string() : probe->judged.back(); }
  // Steps until a judge has run (or maxFrames pass).
  bool StepToJudge(int maxFrames = 120);

  BoardHarness harness;
  JudgeProbe* probe = nullptr;
};

}  // namespace boardtest
