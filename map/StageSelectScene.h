#pragma once
// The map scene "StageSelect000": the stage select controller with its ready window, booster
// slots, play lock, lives display, out-of-lives window and the header bar. Its map picture scene
// is loaded on top by the controller (StageMapScene.h).

namespace map {

inline constexpr const char* kStageSelectSceneName = "StageSelect000";

}  // namespace map

void RegisterStageSelectScene();
