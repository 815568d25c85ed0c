#pragma once
// A scene's banner balance: an object at its parent's origin that, when banners are switched off,
// moves itself to `newPosition` and the listed objects by the same offset (into the space the
// banner would take), and once the ads are ready has the banner setting applied.

#include <vector>

#include "engine/Math.h"

class BannerAdBalance;
namespace engine {
class GameObject;
}

namespace services {

BannerAdBalance* PlaceBannerAdBalance(engine::GameObject* parent, engine::Vector3 newPosition,
                                      const std::vector<engine::GameObject*>& moveObjects);

}  // namespace services
