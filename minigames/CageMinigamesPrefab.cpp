// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// CageManager: rouletteButton.

#include "minigames/CageMinigamesPrefab.h"

#include "cage/CageManager.h"
#include "cage/TrainingLevelManager.h"
#include "minigames/BonusRoulettePrefab.h"
#include "minigames/CollectionAlbumPrefab.h"
#include "minigames/CollectionRoulettePrefab.h"
#include "minigames/GachaScreenPrefab.h"
#include "minigames/RouletteManager.h"
#include "minigames/WheelGamePrefab.h"

namespace minigames {

void BuildCageMinigames(engine::GameObject* uiRoot, Header& header, CageManager& cage) {
  BuildGachaScreen(uiRoot, header, cage);
  BuildCollectionAlbum(uiRoot, &header);
  // While the bonus roulette's button shows, the stroke badge and the coin counter beside it stay hidden.
  RouletteManager* roulette = BuildBonusRoulette(uiRoot);
  cage.rouletteButton = roulette->rouletteButtonObject;
  if (cage.trainingLevelManager) cage.trainingLevelManager->rouletteButton = roulette->rouletteButtonObject;
  BuildCollectionRoulette(uiRoot);
  BuildWheelGame(uiRoot, cage);
}

}  // namespace minigames
