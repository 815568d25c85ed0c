#pragma once
// A headless puzzle board for tests and benchmarks: the stage scene's board pieces (the board,
// its container, a template cell with every part, a camera looking at the board), a board built
// from a layout and a seed, swaps made by cell coordinates, frames stepped until the board rests,
// and the board read back as text.
//
// Text() shows one character per cell, row by row: the colour digit of a matchable cell, else
// the cell's kind code (KindCode). KindText() shows the kind code of every cell ('.' Normal).
//
// The engine's world is the caller's (a test fixture, or ResetEngine() in a benchmark); the
// board's record is played as an editor test play (StageModeManager::TryFlag).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"

namespace boardtest {

constexpr float kFrame = 1.0f / 60.0f;

struct StageSettings {
  int32_t colors = 5;
  int32_t clearBlockExistTotal = 0;
  int32_t clearBlockA = 0, clearBlockB = 0, clearBlockC = 0;
};

class BoardHarness {
 public:
  BoardHarness();

  // Builds on a fresh board when this one was built before. Seeds the shared random source, sets the test-play record (the layout counted in characters)
  // and lets the board start in one frame. False when the board refused the stage.
  bool Build(std::string_view layout, uint32_t seed, const StageSettings& settings = {});
  // Gives the cells the colours of a 99-character grid: a digit is a colour, '.' keeps the cell.
  void Paint(std::string_view colors);

  // A player's swap: a finger pressed on (x1, y1) in one frame and moved onto (x2, y2) in the
  // next, where the swap step decides it; then lifted. True when the swap stood (both cells run
  // an accepted swap).
  bool Swap(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The same decision without touches, as if a touch already held (x1, y1) and named its
  // partner: for swaps no finger could make (a cell a touch cannot pick up).
  bool SwapDirect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  engine::Vector2 ScreenOf(int32_t x, int32_t y) const;
  // Queues one touch and steps a frame.
  void Touch(engine::Vector2 at, engine::TouchPhase phase);
  // Swaps the first pair whose swap stands, in the hint search's order (column pairs from the top
  // row, then row pairs); false when there is none.
  bool PlayFirstMove();
  void Step(int frames = 1);
  // Steps until nothing swaps, falls or releases and no judge or chain end is due; returns the
  // frames stepped, or -1 when the board did not settle within maxFrames.
  int StepUntilRest(int maxFrames = 3000);
  bool AtRest() const;

  std::string Text() const;
  std::string KindText() const;
  static char KindCode(int32_t type);
  // FNV-1a over the board's text, kinds, score and chains: equal games hash equal.
  uint64_t Hash() const;

  BlockManager& board() const { return *board_; }
  Block& cell(int32_t x, int32_t y) const { return *board_->Cell(x, y); }
  engine::GameObject& templateCell() const { return *template_->gameObject(); }

  // What the stage flow would be paid: every wave adds releaseScore x comboCount.
  int64_t score = 0;
  int waves = 0;
  int longestChain = 0;

  // A fresh engine for benchmarks (tests use their fixture): world, settings, random source.
  static void ResetEngine();

 private:
  void MakeBoard();

  engine::Ref<engine::GameObject> camera_;
  engine::Ref<BlockManager> board_;
  engine::Ref<Block> template_;
};

}  // namespace boardtest
