#pragma once
// The mini-game screens of the cage scene: the capsule gacha, the collection album, the bonus
// roulette and the collection roulette.

#include "engine/GameObject.h"

class CageManager;
class Header;

namespace minigames {

void BuildCageMinigames(engine::GameObject* uiRoot, Header& header, CageManager& cage);

}  // namespace minigames
