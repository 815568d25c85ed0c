#pragma once
// The game's first scene "First": the tracking gate with its explanation screen and the consent
// step, which lead on to "Start".

namespace shell {

inline constexpr const char* kFirstSceneName = "First";

}  // namespace shell

// Registers the builder of "First" with the engine's scene list.
void RegisterFirstScene();
