#pragma once
// The scene "Stage": the board, the stage controller, the HUD (score, combo text, moves, goals,
// time gauge, star gauge), the pause menu, the continue offer, the result panel with its star
// display, and the bindings between them.

#include <string>

class BlockManager;
class StageModeManager;
namespace engine {
class GameObject;
}

namespace stages {

inline constexpr const char* kStageSceneName = "Stage";
// Cells lie this far apart in the board's units. The board's camera shows a cell 64 pixels wide,
// so the 9 × 11 board (576 × 704 pixels) fits between the header and the item footer.
inline constexpr float kCellPitch = 60.0f;
inline constexpr float kCellPixels = 64.0f;

// The board of the stage scene with its container, template cell, materials and camera, bound to
// nothing yet (StageSceneBoard.cpp).
BlockManager* BuildBoard();

// The item footer under the board and the windows it opens (StageSceneItems.cpp).
void BuildItemFooter(StageModeManager& controller, engine::GameObject* root, engine::GameObject* controllerObject);
// The footer's shuffle and skill hamster (StageSceneSkill.cpp); after the item footer.
void BuildSkillFooter(StageModeManager& controller, engine::GameObject* root, engine::GameObject* controllerObject);

// The result's reward windows and the bindings of its star and level sequence
// (StageSceneRewards.cpp).
void BuildRewards(StageModeManager& controller, engine::GameObject* root, engine::GameObject* controllerObject);

// The rival battle's panel: the tug-of-war gauge, both scores, names and hamsters, and the
// opening countdown (StageSceneBattle.cpp).
void BuildBattle(StageModeManager& controller, engine::GameObject* root);

// The goal window and the lessons of the early stages (StageSceneLessons.cpp).
void BuildLessons(StageModeManager& controller, engine::GameObject* root, engine::GameObject* controllerObject);

}  // namespace stages

// Registers the builder of "Stage" with the engine's scene list.
void RegisterStageScene();
