#pragma once
// The scripted player's first moments on a hub scene: it reports what the header bar shows, opens
// the settings window from the header's gear and closes it again. A hub scene's step calls it
// first and goes on once it answers true; it uses the visit's states below kHeaderStepDone.

#include "app/AutoPlayer.h"

namespace app {

constexpr int kHeaderStepDone = 3;

bool HeaderStep(AutoPlayer::Hands& hands);

}  // namespace app
