#pragma once
// The scripted player's part in the scene "Stage": swaps read from the board's standing swaps and
// dragged across the cells; a game over is refused, and the result is reported and left for the
// map.

#include "app/AutoPlayer.h"

namespace app {

void StageStep(AutoPlayer::Hands& hands);

}  // namespace app
