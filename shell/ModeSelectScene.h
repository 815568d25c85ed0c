#pragma once
// The scene "ModeSelect": the game's name and a menu window with the way to the stage map, the
// leaderboards and, for a player signed in with a social account, the signed-in way to the map.

class ModeSelectScene {
 public:
  static constexpr const char* kName = "ModeSelect";
  static void Build();
};

// Registers the builder of "ModeSelect" with the engine's scene list.
void RegisterModeSelectScene();
