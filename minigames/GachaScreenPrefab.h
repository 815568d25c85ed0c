#pragma once
// The capsule gacha as the cage scene holds it: the cage's gacha button, the gacha window with its
// collection and dress-up draws (catalogue purchases whose success starts the draw), and the
// capsule animation with its skip area.

#include "engine/GameObject.h"

class CageManager;
class GachaTest;
class Header;

namespace minigames {

GachaTest* BuildGachaScreen(engine::GameObject* uiRoot, Header& header, CageManager& cage);

}  // namespace minigames
