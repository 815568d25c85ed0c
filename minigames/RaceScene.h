#pragma once
// The scene "Race": four lanes on the course layer with the player's hamster and three rivals,
// two following cameras, and on the UI layer the countdown, the big race button, the gauges, the
// race items, the pause, the mini-map, the result with its retry, and the first-time help.

namespace minigames {

inline constexpr const char* kRaceSceneName = "Race";
// Creates the scene's objects (the builder registered under the scene's name).
void BuildRaceScene();

}  // namespace minigames

// Registers the builder of "Race" with the engine's scene list.
void RegisterRaceScene();
