#pragma once
// The collection album as the cage scene holds it: the cage's album button, the album window with
// its row backgrounds and cell templates, the hint window of an unowned piece, and the milestone
// and help buttons with the milestone window.

#include "engine/GameObject.h"

class CollectionWindow;
class Header;

namespace minigames {

// Without a header bar the album has no cage button (its window is opened by name).
CollectionWindow* BuildCollectionAlbum(engine::GameObject* uiRoot, Header* header);

}  // namespace minigames
