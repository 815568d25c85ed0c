#pragma once
// The day's login bonus board, which a hub scene (the map, the cage) may open on arrival over
// everything else: once its window has opened and settled, the scripted player reads the day and
// closes it. A hub scene's first step.

#include "app/AutoPlayer.h"

namespace app {

void LoginBonusStep(AutoPlayer::Hands& hands);

}  // namespace app
