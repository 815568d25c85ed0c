/*
 * Builds the cage scene's mini-game screens under one UI root, passing along the header and cage
 * where a builder takes them.
 */
#include "minigames/CageMinigames.h"

#include "minigames/BonusRoulette.h"
#include "minigames/CollectionAlbum.h"
#include "minigames/CollectionRouletteScreen.h"
#include "minigames/GachaWindow.h"
#include "minigames/WheelGameScreen.h"

namespace minigames {

void BuildCageMinigames(engine::GameObject* uiRoot, Header& header, CageManager& cage) {
  BuildGachaScreen(uiRoot, header, cage);
  // The album makes its open button only for a non-null header, which a reference's address
  // guarantees.
  BuildCollectionAlbum(uiRoot, &header);
  BuildBonusRoulette(uiRoot);
  BuildCollectionRoulette(uiRoot);
  BuildWheelGame(uiRoot, cage);
}

}  // namespace minigames
