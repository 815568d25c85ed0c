#pragma once
// The scripted player's first moments on a hub scene: it reports what the header bar shows, opens
// the settings window from the header's gear and closes it again when the scene asks for that look
// (the map only on its first visit: on a return the ready window of the next stage opens over the
// gear), otherwise the report is all. A hub scene's step calls it first and goes on once it answers
// true; it uses the visit's states below kHeaderStepDone.

#include "app/AutoPlayer.h"

namespace app {

constexpr int kHeaderStepDone = 3;

bool HeaderStep(AutoPlayer::Hands& hands, bool lookAtSettings);

}  // namespace app
