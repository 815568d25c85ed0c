/*
 * Keeps the banner in step with the shop's setting, and loads a rewarded video whose network is
 * kept in adNetwork for the later show.
 */
#include <functional>

#include "playerdata/DiamondShop.h"
#include "services/ads/NewAdManager.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"

// The banner and the rewarded video go through the newer ad layer's dispatcher.

void MainManager::SetBannerAdCheck() {
  NewAdManager* ads = NewAdManager::Instance.get();
  if (ads == nullptr) return;
  const bool disp = DiamondShop::BannerDisp.Get();
  // bannerDisp holds the state last passed on, so repeated calls reach the ad layer just when the
  // setting changes.
  if (disp == bannerDisp) return;
  bannerDisp = disp;
  if (disp) {
    ads->Show(NewAdManager::AdNetwork::Random, NewAdManager::AdType::Banner, 0, nullptr);
  } else {
    ads->BannerHide();
  }
}

void MainManager::SetVideoRiward() {
  // UpdateVidoraManager may call this again and again; useVideo lets one call through to the load.
  if (useVideo) return;
  useVideo = true;
  NewAdManager* ads = NewAdManager::Instance.get();
  adNetwork = ads != nullptr ? ads->RewardVideoLoad(NewAdManager::AdNetwork::Random, SpotId) : AdNetworkNone;
}

void MainManager::ShowVideoRiward(std::function<void()> action) {
  NewAdManager* ads = NewAdManager::Instance.get();
  if (ads == nullptr) {
    Debug::LogWarning("MainManager: no ad dispatcher; the rewarded video is not shown");
    return;
  }
  ads->Show(static_cast<NewAdManager::AdNetwork>(adNetwork), NewAdManager::AdType::Reward, SpotId,
            [action = std::move(action)](bool) {
              if (action) action();
            });
}
