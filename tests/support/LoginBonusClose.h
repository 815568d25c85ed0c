#pragma once
// The daily login-bonus board opens over a hub scene at the first start of a server day; tests of
// other screens close it first, as a player would, with its OK button.

#include "tests/support/GameRun.h"

namespace testsupport {

// Waits for the hub's login check to be answered and closes every board it opened; false when a
// board did not close in time.
bool CloseLoginBonusBoards(GameRun& game);

}  // namespace testsupport
