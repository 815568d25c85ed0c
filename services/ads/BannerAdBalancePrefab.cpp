/*
 * Creates the balance object under the given parent and fills in its target position and the
 * objects to shift, leaving out null entries so the list holds real objects only.
 */
#include "services/ads/BannerAdBalancePrefab.h"

#include "engine/GameObject.h"
#include "services/ads/BannerAdBalance.h"

namespace services {

BannerAdBalance* PlaceBannerAdBalance(engine::GameObject* parent, engine::Vector3 newPosition,
                                      const std::vector<engine::GameObject*>& moveObjects) {
  auto* balance = engine::GameObject::Create("BannerAdBalance", parent)->AddComponent<BannerAdBalance>();
  balance->newPosition = newPosition;
  for (engine::GameObject* object : moveObjects) {
    if (object != nullptr) balance->moveObjectList.emplace_back(object);
  }
  return balance;
}

}  // namespace services
