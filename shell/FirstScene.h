#pragma once
// The game's first scene "First": the tracking gate with its explanation screen and the consent
// step, which lead on to "Start".

class FirstScene {
 public:
  static constexpr const char* kName = "First";
  static void Build();
};

// Registers the builder of "First" with the engine's scene list.
void RegisterFirstScene();
