#pragma once
// The cage's promotion pieces: the more-apps icon in the lower left and the animated button of
// the maker's other hamster app beside it, hidden while the settings window or the cage's own
// panel is up.

class Header;
namespace engine {
class GameObject;
}

void PlaceCagePromotions(engine::GameObject* uiRoot, Header& header);
