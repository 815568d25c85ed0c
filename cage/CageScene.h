#pragma once
// The scene "Cage": the cage layer with its camera, the template hamster and its twelve places,
// the furniture of the thirteen categories (32 decorations from one template), the droppings,
// the rain, the empty cage space, the hamster list, the cage level, the achievements and the
// scene's windows. The same scene runs as the dress-up playground and as a visited cage.

namespace cage {

inline constexpr const char* kCageSceneName = "Cage";

}  // namespace cage

// Registers the builder of "Cage" with the engine's scene list.
void RegisterCageScene();
