#pragma once
// The wheel game's screen in the cage: its (hidden) game button, the mode window with the three
// mode purchases and their prize strips, the game panel around the cage's wheel with the pins,
// the ball stack and the shoot area, the aid item buttons with their confirmations, and the
// result window.

#include "engine/GameObject.h"

class CageManager;
class WheelGame;

namespace minigames {

WheelGame* BuildWheelGame(engine::GameObject* uiRoot, CageManager& cage);

}  // namespace minigames
