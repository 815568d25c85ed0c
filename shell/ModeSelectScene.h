#pragma once
// The scene "ModeSelect": the game's name and a menu window with the way to the stage map, the
// leaderboards and, for a player signed in with a social account, the signed-in way to the map.

namespace shell {

inline constexpr const char* kModeSelectSceneName = "ModeSelect";

}  // namespace shell

// Registers the builder of "ModeSelect" with the engine's scene list.
void RegisterModeSelectScene();
