#pragma once
// The shop windows and offers that the hub scenes hold, built into a scene's UI root and bound to
// its header bar: the item shop in the cage and on the map, the furniture and hamster shop with
// the wish notice in the cage, the store component, the coin shop, the not-enough dialog, the
// limited diamond offer, the login-bonus boards, the present box and the timed sale.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "playerdata/DiamondShop.h"

class BuyCheckWindow;
class GiftWinodw;
class SaleManager;
class BuyDiamondWindow;
class CageManager;
class CoinShop;
class DiamondShop;
class Header;
class LimitedDiamondSaleDialog;
class LoginBonus;
class ShopWindow;

namespace shops {

// The item shop of puzzle items, opened by the header's shop button.
ShopWindow* BuildItemShop(engine::GameObject* uiRoot, Header& header, BuyDiamondWindow& purchase);
// The cage's furniture and hamster shop with its tab strip and the wish notice, opened by the
// header's furniture button and by a hamster's unmet wish.
ShopWindow* BuildFurnitureShop(engine::GameObject* uiRoot, Header& header, BuyDiamondWindow& purchase,
                               CageManager& cage);

// The scene's real-money store component with its window, the one the diamond buttons and the
// offers fetch the store's products through.
DiamondShop* BuildStore(engine::GameObject* uiRoot);
// The same, opened by the header's diamond button.
DiamondShop* BuildStore(engine::GameObject* uiRoot, Header& header);
// The limited diamond offer inside the not-enough dialog, selling through a store row.
LimitedDiamondSaleDialog* AttachLimitedDiamondSale(BuyCheckWindow& check, DiamondShop& store);
// The coin shop, whose not-enough-diamonds dialog opens the scene's store.
CoinShop* BuildCoinShop(engine::GameObject* uiRoot, DiamondShop& store);
// The same, opened by the header's coin button.
CoinShop* BuildCoinShop(engine::GameObject* uiRoot, Header& header, DiamondShop& store);
// The not-enough dialog: its shop button opens the shop of the currency it is prepared for.
BuyCheckWindow* BuildNotEnoughDialog(engine::GameObject* parent, engine::Vector3 position);
// A login-bonus board; the hamster copy makes no request and shows after a paid normal bonus.
LoginBonus* BuildLoginBonus(engine::GameObject* uiRoot, bool catBonus);

// Makes `button` an offer-wall entry of the placement: its tap would show that placement's offers
// (nothing on this platform). Shown only where the remote settings switch the placement on.
engine::GameObject* ShowOffersOnTap(TouchMessage* button, DiamondShop::TapjoyPlace place);

// The present box with its button.
GiftWinodw* BuildPresentBox(engine::GameObject* uiRoot);
// The timed sale: its button, window and "bought" window.
SaleManager* BuildSale(engine::GameObject* uiRoot, BuyDiamondWindow& purchase, DiamondShop& store);

}  // namespace shops
