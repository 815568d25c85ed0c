#pragma once
// The ways into the game a whole-game test starts from, played as a player would from the title
// of a started run (GameRun::Start): a new player's record leads the title's tap into the cage.

#include "tests/support/GameRun.h"

namespace testsupport {

// The title's tap, then the map loaded from the cage a new player lands in, until its load has
// settled; false when a step did not come in time.
bool EnterMapAsNewPlayer(GameRun& game);
// The title's tap into the cage, then what the cage's first visit still shows, played through:
// the first wallpaper and the help book unless the record says the help was read, the naming of
// the home (a random name) when it is asked for, and the day's login-bonus boards; false when a
// step did not come in time.
bool EnterCageAfterWelcome(GameRun& game);

}  // namespace testsupport
