#pragma once
// The mini-game screens of the cage scene: the capsule gacha, the collection album and the bonus
// roulette.

#include "engine/GameObject.h"

class CageManager;
class Header;

namespace minigames {

void BuildCageMinigames(engine::GameObject* uiRoot, Header& header, CageManager& cage);

}  // namespace minigames
