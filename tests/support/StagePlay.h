#pragma once
// A stage played by touch in a whole-game test: the automatic player's swaps dragged across the
// cells, as a finger would, until a condition holds.

#include <functional>

#include "tests/support/GameRun.h"

class StageModeManager;

namespace testsupport {

// Drags a swap whenever the stage waits for one, until `done` holds of the stage's controller;
// false when it did not within `maxFrames`.
bool PlayUntil(GameRun& game, const std::function<bool(StageModeManager&)>& done, int maxFrames = 7200);

}  // namespace testsupport
