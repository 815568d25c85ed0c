#pragma once
// The scripted player's part in the cage. A new player's first visit: the welcome steps (the first
// wallpaper, the cage's help book read page by page, the home named at random), then, after the
// day's login bonus, the tutorial pointer's first steps — the hamster list opened, the first hamster
// put in, the list closed, the hamster stroked — and the header's button on to the stage map.

#include "app/AutoPlayer.h"

namespace app {

void CageWelcomeStep(AutoPlayer::Hands& hands);
void CageTutorialStep(AutoPlayer::Hands& hands);

}  // namespace app
