/*
 * Calls the register function of one scene after another, so a new scene needs both its header
 * included here and its call added to the function below before it can be found by name.
 */
#include "app/SceneCatalog.h"

#include "cage/CageScene.h"
#include "map/StageSelectScene.h"
#include "minigames/RaceScene.h"
#include "online/RankingScene.h"
#include "puzzle/stages/CreateStageScene.h"
#include "puzzle/stages/StageScene.h"
#include "shell/FirstScene.h"
#include "shell/ModeSelectScene.h"
#include "shell/StartScene.h"
#include "shell/TitleScene.h"

namespace app {

void RegisterGameScenes() {
  RegisterFirstScene();
  RegisterStartScene();
  RegisterTitleScene();
  RegisterModeSelectScene();
  RegisterCageScene();
  RegisterStageSelectScene();
  RegisterRankingScene();
  RegisterStageScene();
  RegisterCreateStageScene();
  RegisterRaceScene();
}

}  // namespace app
