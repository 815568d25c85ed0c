#pragma once
// The base of every ad network adapter of the newer ad layer. The dispatcher (NewAdManager) picks
// an adapter per request and forwards the request to it; every operation does nothing here, except
// that a banner load marks the banner as loaded.

#include <functional>

#include "engine/Component.h"

class AdBase : public engine::Component {
 public:
  bool loadbanner = false;  // a banner has loaded

  virtual void LoadAll() {}
  virtual void BannerShow() {}
  virtual void BannerLoad() { loadbanner = true; }
  virtual void BannerHide() {}
  virtual void BannerClose() {}
  virtual void InterstitialLoad() {}
  virtual void InterstitialShow(std::function<void(bool)> /*action*/) {}
  virtual void RewardVideoLoad() {}
  virtual void RewardVideoShow(std::function<void()> /*action*/) {}
  // A rewarded video is on the screen (shown and not yet closed); what waits for its end (the
  // input filter, the back key) is released once this turns false.
  virtual bool RewardVideoShowing() const { return false; }

  // Shows the banner when one has loaded, else loads one.
  void BannerLoadShow();
};
