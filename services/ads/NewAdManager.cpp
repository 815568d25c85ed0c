/*
 * Chooses an ad network for each request and passes the request to its adapter. Awake first takes
 * the cached placement list, then asks the server for a new one; CheckAd draws from whichever list
 * adJson holds. Resolve leaves a named network as it is and sends Random to that draw. The network
 * number then indexes adNetworkList, where a number outside the list means no adapter.
 */
#include "services/ads/NewAdManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/json/JsonMapper.h"
#include "toolkit/Debug.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/URL.h"

engine::Ref<NewAdManager> NewAdManager::Instance;

ENGINE_STATIC_RESET([] { NewAdManager::Reset(); });

void NewAdManager::Reset() { Instance = nullptr; }

bool NewAdManager::IsOK() { return Instance && Instance->isOK; }

void NewAdManager::Awake() {
  Instance = engine::Ref<NewAdManager>(this);
  if (enabledLoadAll) {
    for (const auto& network : adNetworkList) {
      if (network) network->LoadAll();
    }
  }
  ReadCache();
  engine::Ref<NewAdManager> self(this);
  auto op = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::GetAdList(),
      [self](Quillmarsh::Json::JsonOperation& jo) {
        if (!self) return;
        const auto reply = jo.GetJson<AdJson>();
        if (!reply) {
          // A reply that does not map leaves the list in use as it was.
          Debug::LogWarning("NewAdManager: the placement list does not read; the cached list stays");
          return;
        }
        self->adJson = *reply;
        // Stored only after the reply has mapped, so an unreadable reply cannot replace the good
        // cache.
        engine::Prefs::SetString(AdSaveKey, engine::json::ToJson(*reply));
      },
      [self](Quillmarsh::Json::JsonOperation&) {
        if (self) self->ReadCache();
      },
      [self](Quillmarsh::Json::JsonOperation&) {
        if (self) self->isOK = true;
      });
  if (op) {
    op->Start();
  } else {
    isOK = true;  // no request manager: nothing will answer, the cached list is all there is
  }
}

void NewAdManager::ReadCache() {
  // Cleared first, so a missing or unreadable cache leaves no list and CheckAd gives None.
  adJson.reset();
  if (!engine::Prefs::HasKey(AdSaveKey)) return;
  auto cached = engine::json::FromJson<AdJson>(engine::Prefs::GetString(AdSaveKey));
  if (cached) {
    adJson = std::move(cached.value);
  } else {
    engine::Log::Warning("NewAdManager: the cached placement list does not read: " + cached.error);
  }
}

// Draws row by row, each time from the share that is left. With rows of 30 and 70, the first draw
// from 0 to 100 takes row one at 30 or less; otherwise 70 remain, and a draw up to 70 always takes
// row two. Percents that add up to less than 100 can end in None.
int32_t NewAdManager::CheckAd(int32_t spotId) {
  constexpr int32_t none = static_cast<int32_t>(AdNetwork::None);
  if (!adJson || adJson->adList.empty()) return none;
  float remaining = 100.0f;
  for (const auto& row : adJson->adList) {
    if (!row || row->spot != spotId) continue;
    const float r = drawReal ? drawReal(remaining) : engine::Random::Range(0.0f, remaining);
    if (r <= static_cast<float>(row->percent)) return row->type;
    remaining -= static_cast<float>(row->percent);
  }
  return none;
}

AdBase* NewAdManager::GetAdNetwork(int32_t adNetwork) const {
  if (adNetwork < 0 || static_cast<size_t>(adNetwork) >= adNetworkList.size()) return nullptr;
  return adNetworkList[static_cast<size_t>(adNetwork)].get();
}

// Random makes a new draw on each call, so a load and a later show may get different networks
// unless the returned number is passed on.
int32_t NewAdManager::Resolve(AdNetwork adNetwork, int32_t spotId) {
  return adNetwork == AdNetwork::Random ? CheckAd(spotId) : static_cast<int32_t>(adNetwork);
}

void NewAdManager::Show(AdNetwork adNetwork, AdType type, int32_t spotId, std::function<void(bool)> action) {
  AdBase* adapter = GetAdNetwork(Resolve(adNetwork, spotId));
  switch (type) {
    case AdType::Reward:
      // Without an adapter a reward request gets no answer, while an interstitial one gets false.
      if (adapter == nullptr) return;
      adapter->RewardVideoShow([action] {
        if (action) action(true);
      });
      return;
    case AdType::Interstitial:
      if (adapter != nullptr) {
        adapter->InterstitialShow(std::move(action));
      } else if (action) {
        action(false);
      }
      return;
    case AdType::Banner:
      if (adapter != nullptr) adapter->BannerLoadShow();
      return;
  }
}

int32_t NewAdManager::InterstitialLoad(AdNetwork adNetwork, int32_t spotId) {
  const int32_t network = Resolve(adNetwork, spotId);
  if (AdBase* adapter = GetAdNetwork(network)) adapter->InterstitialLoad();
  return network;
}

int32_t NewAdManager::RewardVideoLoad(AdNetwork adNetwork, int32_t spotId) {
  int32_t network = Resolve(adNetwork, spotId);
  // A rewarded load falls back to AdMob when the draw picks no row, and the returned number says
  // so.
  if (network == static_cast<int32_t>(AdNetwork::None)) network = static_cast<int32_t>(AdNetwork::AdMob);
  if (AdBase* adapter = GetAdNetwork(network)) adapter->RewardVideoLoad();
  return network;
}

void NewAdManager::BannerHide() {
  for (const auto& network : adNetworkList) {
    if (network) network->BannerHide();
  }
}

void NewAdManager::BannerClose() {
  for (const auto& network : adNetworkList) {
    if (network) network->BannerClose();
  }
}

bool NewAdManager::RewardVideoShowing() const {
  for (const auto& network : adNetworkList) {
    if (network && network->RewardVideoShowing()) return true;
  }
  return false;
}
