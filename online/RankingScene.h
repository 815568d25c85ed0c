#pragma once
// The leaderboards as the scenes hold them: the scene "Ranking" (star, cage-level and stroke
// boards with a way back) and the leaderboard window the cage opens from its header.

#include "engine/GameObject.h"

class Header;
class RankingManager;

namespace online {

inline constexpr const char* kRankingSceneName = "Ranking";

// The leaderboard window with its list, tabs, stroke controls and loading popup under `root`.
RankingManager* BuildRankingWindow(engine::GameObject* root);
// The map's button to the leaderboards scene (whose back button then returns to the map), under
// `parent` (the settings window's panel).
void PlaceRankingButton(Header& header, engine::GameObject* parent);
// The cage's leaderboard window, opened on the stroke boards by the header's ranking button;
// its start sends the cage level.
RankingManager* PlaceCageRankingWindow(Header& header, engine::GameObject* root);

}  // namespace online

// Registers the builder of "Ranking" with the engine's scene list.
void RegisterRankingScene();
