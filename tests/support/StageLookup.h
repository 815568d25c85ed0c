#pragma once
// What whole-game tests look up in the stage scene: its controller once the stage has set its
// moves, whether a popup stands open (its opening tween done), and the top pack row of the store.

class DiamondShop;
class DiamondShopItem;
class MessageWindow;
class StageModeManager;

namespace testsupport {

// The stage's controller once its moves are set; null in another scene or before.
StageModeManager* Stage();
// The window is open and no longer moving.
bool WindowStands(const MessageWindow* window);
// The top pack row of the store's catalogue (the pass row apart); null when it lists none.
DiamondShopItem* TopPackRow(DiamondShop& store);

}  // namespace testsupport
