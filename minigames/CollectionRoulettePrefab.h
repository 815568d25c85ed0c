#pragma once
// The collection roulette as the cage scene holds it: its buy button (a purchase of catalogue row
// 19 whose success opens the board), the board group and its windows, and the tweet button with
// the scene's link opener it posts through.

#include "engine/GameObject.h"

class CollectionRoulette;

namespace minigames {

CollectionRoulette* BuildCollectionRoulette(engine::GameObject* uiRoot);

}  // namespace minigames
