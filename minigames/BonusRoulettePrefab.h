#pragma once
// The bonus roulette as a hub scene holds it: the roulette button, the board group with its disc,
// pointer, segment template, balloon and start and view buttons, and its windows.

#include "engine/GameObject.h"

class RouletteManager;

namespace minigames {

RouletteManager* BuildBonusRoulette(engine::GameObject* uiRoot);

}  // namespace minigames
