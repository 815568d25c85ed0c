#pragma once
// The shop windows and offers that the hub scenes hold, built into a scene's UI root and bound to
// its header bar: the item shop in the cage and on the map, the furniture and hamster shop with
// the wish notice in the cage.

#include "engine/GameObject.h"

class BuyDiamondWindow;
class CageManager;
class Header;
class ShopWindow;

namespace shopprefabs {

// The item shop of puzzle items, opened by the header's shop button.
ShopWindow* BuildItemShop(engine::GameObject* uiRoot, Header& header, BuyDiamondWindow& purchase);
// The cage's furniture and hamster shop with its tab strip and the wish notice, opened by the
// header's furniture button and by a hamster's unmet wish.
ShopWindow* BuildFurnitureShop(engine::GameObject* uiRoot, Header& header, BuyDiamondWindow& purchase,
                               CageManager& cage);

}  // namespace shopprefabs
