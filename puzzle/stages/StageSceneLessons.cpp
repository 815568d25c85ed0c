// The stage scene's openers: the goal window that lists the stage's goals as it starts.

#include "puzzle/stages/MissionWindow.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageScene.h"
#include "puzzle/stages/StageSceneParts.h"

namespace stage_scene {

void BuildLessons(StageModeManager& c, engine::GameObject* root, engine::GameObject* /*controllerObject*/) {
  // The goal window: the controller sends "Open" to its object; its message window sits below it
  // so that the message reaches only the goal list.
  engine::GameObject* goals = Object("MissionWindow", root, {0, 120, 0});
  auto* mission = goals->AddComponent<MissionWindow>();
  mission->window = AddWindow("Message", goals);
  mission->blockManager = c.blockManager;
  mission->stageModeManager = &c;
  c.missionWindow = goals;
}

}  // namespace stage_scene
