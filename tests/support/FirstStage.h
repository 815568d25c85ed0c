#pragma once
// A new player past the first stage: the scripted player plays the cage's welcome and stage 1,
// then hands the run back on the map, where the event buttons and the ring now show and stage 2's
// ready window opens; and the care half of the first-play tutorial that then waits in the cage,
// finished by touch.

#include "tests/support/GameRun.h"

namespace testsupport {

// Options of a run whose scripted player plays stage 1 only.
GameRun::Options FirstStageByScript();
// From a started run made with FirstStageByScript: until stage 1 has its result on the map, the
// scripted player stopped and the network quiet; false when a step did not come in time.
bool PlayTheFirstStageByScript(GameRun& game);
// From the map after the first stage: the ready window of stage 2, which the first stage's result
// opens by itself, closed by its button; false when it did not close in time.
bool CloseTheNextStagesReadyWindow(GameRun& game);
// From the map after the first stage: the back key to the cage, the day's login bonus closed, then
// the bowl and each dropping the tutorial's pointer shows tapped (and a notice over them closed)
// until the tutorial is over; false when it did not end. `droppingTaps` counts the droppings tapped.
bool FinishTheCareTutorial(GameRun& game, int* droppingTaps = nullptr);

}  // namespace testsupport
