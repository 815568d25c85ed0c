/*
 * Builds the persistent ad object with the Admob adapter as its child, so both stay for the whole
 * run, and hands the adapter to the dispatcher.
 */
#include "services/ads/NewAdManagerPrefab.h"

#include "engine/GameObject.h"
#include "services/ads/Admob.h"
#include "services/ads/NewAdManager.h"
#include "toolkit/singleton/DontDestroyGameObject.h"

namespace services {

NewAdManager* BuildNewAdManager() {
  engine::GameObject* object = engine::GameObject::Create("NewAdManager");
  object->AddComponent<Quill::DontDestroyGameObject>();
  // The adapter wakes first, so the SDK is starting before the dispatcher asks for its list.
  auto* admob = engine::GameObject::Create("Admob", object)->AddComponent<Admob>();
  // The first string of each pair is the Android unit, which Id() returns.
  admob->_BannerAppId = {"ca-app-pub-5820443619073312/4127730985", "ca-app-pub-5820443619073312/2608251170"};
  admob->_InterstitalAppId = {"ca-app-pub-5820443619073312/8719362047", "ca-app-pub-5820443619073312/7037815394"};
  admob->_RewardAppId = {"ca-app-pub-5820443619073312/3395418826", "ca-app-pub-5820443619073312/6294507163"};
  auto* manager = object->AddComponent<NewAdManager>();
  // Must be the first entry: AdNetwork::AdMob is 0 and indexes this list.
  manager->adNetworkList.emplace_back(admob);
  return manager;
}

}  // namespace services
