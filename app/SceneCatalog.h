#pragma once
// Every scene of the game, registered by name with the engine's scene manager.

namespace app {

// Registers every scene that exists; one line per scene in SceneCatalog.cpp.
void RegisterGameScenes();

}  // namespace app
