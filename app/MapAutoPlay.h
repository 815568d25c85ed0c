#pragma once
// The scripted player's part on the stage map: after the header bar's look (HeaderStep), tap the current stage's icon (or take the ready
// window the map offers on arrival), then the play button; stops once stages 1 to `stagesToPlay`
// have results.

#include "app/AutoPlayer.h"

namespace app {

void StageSelectStep(AutoPlayer::Hands& hands, int stagesToPlay);

}  // namespace app
