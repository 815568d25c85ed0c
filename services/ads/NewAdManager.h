#pragma once
// The newer ad layer's dispatcher. It holds the server's placement list (which network serves
// each ad spot, with which weight), cached in the stored settings so the last list serves offline,
// picks a network per request and forwards the request to that network's adapter.
//
// Ad spots: 0 the banner, 1 the stage-end interstitial, 2 the rewarded video. A network number is
// an index into adNetworkList.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/json/Record.h"
#include "services/ads/AdBase.h"

class NewAdManager : public engine::Component {
 public:
  enum class AdType : int32_t { Banner = 0, Interstitial = 1, Reward = 2 };
  enum class AdNetwork : int32_t { Random = -2, None = -1, AdMob = 0 };

  struct AdJson {
    struct AdDto {
      int32_t id = 0;
      int32_t spot = 0;
      int32_t type = 0;     // the network number
      bool active = false;  // carried, never consulted
      int32_t percent = 0;  // weight of the row within its spot
    };
    std::vector<std::optional<AdDto>> adList;
  };

  static constexpr const char* AdSaveKey = "AdSaveKey";

  static engine::Ref<NewAdManager> Instance;  // the last manager that woke

  bool isOK = false;  // the list request has finished, either way
  std::optional<AdJson> adJson;
  bool enabledLoadAll = false;
  std::vector<engine::Ref<AdBase>> adNetworkList;
  // The draw of a real number in [0, max], both ends included; the engine's shared source
  // unless a test scripts it.
  std::function<float(float max)> drawReal;

  // A manager exists and its list request has finished.
  static bool IsOK();

  void Show(AdNetwork adNetwork, AdType type, int32_t spotId, std::function<void(bool)> action);
  int32_t InterstitialLoad(AdNetwork adNetwork, int32_t spotId);
  int32_t RewardVideoLoad(AdNetwork adNetwork, int32_t spotId);
  void BannerHide();
  void BannerClose();
  // The network for the spot, drawn from the placement list; None without a row chosen.
  int32_t CheckAd(int32_t spotId);
  AdBase* GetAdNetwork(int32_t adNetwork) const;
  // A rewarded video of some adapter is on the screen.
  bool RewardVideoShowing() const;

  void Awake() override;

  static void Reset();

 private:
  int32_t Resolve(AdNetwork adNetwork, int32_t spotId);
  void ReadCache();
};

HAMSTER_RECORD(NewAdManager::AdJson::AdDto, id, spot, type, active, percent)
HAMSTER_RECORD(NewAdManager::AdJson, adList)
