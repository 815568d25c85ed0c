#pragma once
// The scene "CreateStage": the stage editor's grid of 9 x 9 cells, its palette of 24 cell modes,
// the move count and its dialog, the goal counters, the error window, the test-play window and
// the buttons that clear the grid, write the stage, store it on the way to the map, or go back.

namespace stages {

inline constexpr const char* kCreateStageSceneName = "CreateStage";

}  // namespace stages

// Registers the builder of "CreateStage" with the engine's scene list.
void RegisterCreateStageScene();
