#pragma once
// The ad network adapter of the mobile-advertising SDK: one banner view, one interstitial and one
// rewarded ad at a time, each load replacing the previous one. The SDK's callbacks may come from
// its own thread: they only set flags or hand their work to the main thread, and what the callers
// wait for runs in the adapter's next frame (the interstitial's caller continues the frame after
// the ad opened, the rewarded video's caller the frame after the reward was earned).
//
// Ads count as ready once more than two adapters of the SDK have reported, or from 5,000 ms after
// the SDK's start whether it reported or not, by the game's monotonic clock.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "device/MobileAds.h"
#include "engine/Routine.h"
#include "services/ads/AdBase.h"
#include "services/ads/AdId.h"

class Admob : public AdBase {
 public:
  // A failed interstitial load is tried again after 1, 2, 4, 8 and 16 seconds, then no more
  // until a caller asks for the next one.
  static constexpr int InterstitialRetryMax = 5;

  static std::atomic<int> AdmobInitializedCount;
  // How long the start waits for the SDK before ads count as ready (a setting; tests shorten it).
  static std::chrono::milliseconds InitializeWait;

  bool test = false;  // use the built-in test units
  AdId _BannerAppId;
  AdId _InterstitalAppId;
  AdId _RewardAppId;
  std::string _BannerTestAppId = "ca-app-pub-3940256099942544/6300978111";
  std::string _InterstitalTestAppId = "ca-app-pub-3940256099942544/1033173712";
  std::string _RewardTestAppId = "ca-app-pub-3940256099942544/5224354917";
  device::AdPosition adPosition = device::AdPosition::Bottom;
  std::shared_ptr<device::BannerView> banner;
  std::shared_ptr<device::InterstitialAd> interstitialAd;
  std::function<void(bool)> interstitialAction;
  std::atomic<bool> isInterstitialOpen{false};
  std::shared_ptr<device::RewardedAd> rewardedAd;
  std::function<void()> rewardAction;
  std::atomic<bool> isReward{false};
  int interstitialRetryCount = 0;  // failed loads in a row since a caller asked
  bool rewardVideoShowing = false;

  // More than two adapters reported, or the start's wait is over.
  // The wait is counted on the game's clock (engine::Clocks), never the machine's.
  static bool IsAdmobInitialized();

  void LoadAll() override {}
  void BannerShow() override;
  void BannerLoad() override;
  void BannerHide() override;
  void BannerClose() override;
  void InterstitialLoad() override;
  void InterstitialShow(std::function<void(bool)> action) override;
  void RewardVideoLoad() override;
  void RewardVideoShow(std::function<void()> action) override;
  bool RewardVideoShowing() const override { return rewardVideoShowing; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Reset();

 private:
  void LoadInterstitialNow();
  void InterstitialFailed(const std::string& error);
  engine::Routine RetryInterstitial(float delay);
  engine::RoutineHandle retry_;
};
