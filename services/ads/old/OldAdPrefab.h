#pragma once
// The older ad layer in a scene: its manager with the networks' ids and the request manager it
// fetches the placement table through, and the animated ad icons, each on its own slot (a tap
// plays the slot's interstitial).

#include "engine/Math.h"
#include "services/ads/old/AdSetting.h"

class ChangeCat;
namespace engine {
class GameObject;
}

namespace services {

void PlaceOldAdManager();
// The title's cat and hamster icons with the manager they ask.
void PlaceTitleAdIcons(engine::GameObject* uiRoot);
ChangeCat* PlaceAdIcon(engine::GameObject* parent, Quill::AdSetting setting, bool hamster, engine::Vector3 position);

}  // namespace services
