#pragma once
// The choices of an automatic player of the stage scene, which plays only with a player's inputs:
// whether the stage waits for a move, the swap to make (read from the board's standing swaps) and
// where its cells show on the screen, so that a touch can be dragged from one to the other. The
// choice favours the swap whose runs clear plates and the cells below clear blocks, then the
// longest runs, then the lowest on the board (chains then fall into place), with a seeded draw
// among equals; on a board that grows flowers it also favours runs beside seeds and sprouts and
// keeps off grown flowers; the draws are its own, so the board's random source is left to the board.

#include <cstdint>
#include <random>

#include "engine/Math.h"

class Block;
class BlockManager;
class StageModeManager;

class StageAutoPlayer {
 public:
  struct Move {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };

  explicit StageAutoPlayer(uint32_t seed = 1) : random_(seed) {}

  // The stage is running and its board rests: a swap may be made now.
  static bool WaitsForMove(const StageModeManager& stage);
  // Whether the player may take hold of the cell: a lesson (or a lock door) may hold cells.
  static bool Grabbable(const Block* cell);
  // Whether any cell of the board may be taken hold of.
  static bool AnyGrabbable(const BlockManager& board);
  // The swap to make between two cells the player may take hold of (during a lesson, the pair
  // its hint points at); false when the board has none.
  bool ChooseMove(BlockManager& board, Move& move);
  // Where cell (x, y) shows on the screen, in pixels.
  static engine::Vector2 ScreenOf(const BlockManager& board, int32_t x, int32_t y);

 private:
  std::mt19937 random_;
};
