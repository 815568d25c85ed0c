#pragma once
// The cage's promotion pieces: the more-apps icon in the lower left, the animated button of the
// maker's other hamster app beside it (hidden while the settings window or the cage's own panel
// is up), and the older ad layer's cat icon with its manager.

#include <vector>

class Header;
namespace engine {
class GameObject;
}

namespace services {

// Gives the row of pieces it placed along the bottom edge.
std::vector<engine::GameObject*> PlaceCagePromotions(engine::GameObject* uiRoot, Header& header);

}  // namespace services
