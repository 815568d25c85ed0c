#pragma once
// A new player's first visit of the cage covers it with the welcome (the first wallpaper, the
// cage's help book, the naming of the home) and the day's login bonus; tests of the cage's other
// screens play them through first, as a player would.

#include "tests/support/GameRun.h"

namespace testsupport {

// From the cage's first frames: taps through the welcome with a random home name and closes the
// login-bonus boards; false when a step did not come in time.
bool PlayCageWelcome(GameRun& game);
// The welcome's first steps, the first wallpaper and the help book, until the naming of the home
// is ready for a tap; false when a step did not come in time.
bool PlayCageWelcomeToTheNaming(GameRun& game);
// The naming of the home: a random name taken and confirmed, until the popup has gone.
bool NameTheHomeAtRandom(GameRun& game);

}  // namespace testsupport
