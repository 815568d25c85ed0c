#pragma once
// One stage played headless from its start to its result by the automatic player, for the stage
// check tool and its benchmark: a fresh engine world, the scene "Stage" on the stage chosen, the
// board's random source seeded, and swaps dragged across the cells the player picks.

#include <cstdint>

namespace stagetools {

struct PlayResult {
  bool finished = false;  // the result sequence ended within the frame limit
  bool cleared = false;
  int32_t stars = 0;
  int32_t movesLeft = 0;  // moves left at the clear
  int32_t score = 0;
  int32_t moves = 0;  // swaps the player made
  int32_t frames = 0;
};

// World 0 is the normal table, 1 the difficult one.
PlayResult PlayStage(int32_t world, int32_t stage, uint32_t seed, int32_t maxFrames = 60 * 60 * 10);

}  // namespace stagetools
