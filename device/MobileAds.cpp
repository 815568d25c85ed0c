/*
 * Plays the part of a mobile ads SDK, with outcomes taken from scripted results first and the
 * device profile second. A load settles its result at once and reports it later through Deliver.
 * Showing a full-screen ad makes it the current one, and the Fire functions then raise its opened,
 * reward and closed events, either posted by BeginShow or called from outside. Requests and events
 * go into one log.
 */
#include "device/MobileAds.h"

#include <algorithm>
#include <deque>

#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "device/StaticState.h"

namespace device {
namespace {

struct MobileAdsState {
  CallLog log;
  std::map<AdFormat, std::deque<bool>> scripted;
  std::map<AdFormat, int> loads;
  // Weak, so the caller's reference decides how long the ad lives. Once it is dropped, the Fire
  // functions find nothing and return false.
  std::weak_ptr<FullScreenAd> showing;
  void Reset() {
    log.Clear();
    scripted.clear();
    loads.clear();
    showing.reset();
  }
};

MobileAdsState& mobileAdsState() { return StaticState<MobileAdsState>(); }

// Initialisation, load and opened callbacks pass through here, so with Worker delivery they run
// off the main thread.
void Deliver(std::function<void()> fn) { MainThread::Deliver(Device::profile().ads.delivery, std::move(fn)); }

const char* FormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
  }
  return "";
}

AdError NoFill() { return {3, "No fill."}; }

template <class Ad>
void LoadFullScreen(AdFormat format, const std::string& unitId, typename Ad::LoadCallback done,
                    std::function<std::shared_ptr<Ad>()> make) {
  mobileAdsState().log.Add(std::string("Load") + FormatName(format), {unitId});
  // Settled at the request and not at the reply, so scripted results are used up in the order the
  // loads were asked for.
  const bool ok = MobileAds::NextLoadSucceeds(format);
  std::shared_ptr<Ad> ad = ok ? make() : nullptr;
  Deliver([done = std::move(done), ad, ok] {
    if (!done) return;
    if (ok) {
      done(ad, std::nullopt);
    } else {
      done(nullptr, NoFill());
    }
  });
}

}  // namespace

AdSize AdSize::AnchoredAdaptiveBanner(Orientation orientation, int widthDp) {
  const int width = std::max(0, widthDp);
  // Portrait height is 15 percent of the width, held between 50 and 90: width 320 gives 48, raised
  // to 50; 411 gives 61; 800 gives 120, cut to 90. A negative width counts as 0.
  const int height = orientation == Orientation::Portrait ? std::clamp(width * 15 / 100, 50, 90) : 50;
  return {width, height};
}

std::shared_ptr<BannerView> BannerView::Create(std::string unitId, AdSize size, AdPosition position) {
  mobileAdsState().log.Add("CreateBanner", {unitId, std::to_string(size.width), std::to_string(size.height),
                                            position == AdPosition::Top ? "Top" : "Bottom"});
  // Held by shared_ptr from the start, which LoadAd relies on for shared_from_this.
  return std::shared_ptr<BannerView>(new BannerView(std::move(unitId), size, position));
}

void BannerView::LoadAd(const AdRequest&) {
  mobileAdsState().log.Add("LoadBanner", {unitId_});
  // A load on a destroyed banner is logged, but is not counted and uses up no scripted result.
  if (destroyed_) return;
  const bool ok = MobileAds::NextLoadSucceeds(AdFormat::Banner);
  // The pending reply does not keep the banner alive. If it was released or destroyed in the
  // meantime, the reply is dropped without a callback.
  std::weak_ptr<BannerView> self = shared_from_this();
  Deliver([self, ok] {
    std::shared_ptr<BannerView> banner = self.lock();
    if (!banner || banner->destroyed_) return;
    banner->loaded_ = ok;
    if (ok && banner->onBannerAdLoaded) banner->onBannerAdLoaded();
    if (!ok && banner->onBannerAdLoadFailed) banner->onBannerAdLoadFailed(NoFill());
  });
}

void BannerView::Show() {
  mobileAdsState().log.Add("ShowBanner", {unitId_});
  // Does not depend on loaded_, so a banner can be marked visible before its load reply arrives; a
  // destroyed one stays hidden.
  visible_ = !destroyed_;
}

void BannerView::Hide() {
  mobileAdsState().log.Add("HideBanner", {unitId_});
  visible_ = false;
}

void BannerView::Destroy() {
  mobileAdsState().log.Add("DestroyBanner", {unitId_});
  destroyed_ = true;
  visible_ = loaded_ = false;
}

void FullScreenAd::Destroy() {
  mobileAdsState().log.Add("Destroy", {unitId_});
  // Events still queued for this ad check the flag and do nothing, so destroying it while shown
  // means no later reward or closed callback.
  destroyed_ = true;
}

void FullScreenAd::BeginShow() {
  shown_ = true;
  mobileAdsState().showing = shared_from_this();
  Deliver([] { MobileAds::FireOpened(); });
  if (!Device::profile().ads.autoClose) return;
  // Reward and close are posted to the main thread whatever the delivery setting. Shown in frame
  // 10 with main-thread delivery, the ad opens in 11, pays in 12 and closes in 13. For an
  // interstitial the reward step finds no callback and does nothing.
  MainThread::Post([] { MobileAds::FireReward(); }, 2);
  MainThread::Post([] { MobileAds::FireClosed(); }, 3);
}

void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback done) {
  LoadFullScreen<InterstitialAd>(AdFormat::Interstitial, unitId, std::move(done),
                                 [unitId] { return std::shared_ptr<InterstitialAd>(new InterstitialAd(unitId)); });
}

void InterstitialAd::Show() {
  mobileAdsState().log.Add("ShowInterstitial", {unitId()});
  if (CanShowAd()) BeginShow();
}

void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback done) {
  LoadFullScreen<RewardedAd>(AdFormat::Rewarded, unitId, std::move(done),
                             [unitId] { return std::shared_ptr<RewardedAd>(new RewardedAd(unitId)); });
}

void RewardedAd::Show(std::function<void(const Reward&)> onReward) {
  mobileAdsState().log.Add("ShowRewarded", {unitId()});
  if (!CanShowAd()) return;
  // Stored only once the ad can be shown; otherwise the callback is discarded and never runs.
  rewardCallback_ = std::move(onReward);
  BeginShow();
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
  mobileAdsState().log.Add("Initialize");
  const AdsProfile& p = Device::profile().ads;
  if (p.initialize == "never") return;
  InitializationStatus status;
  for (const std::string& adapter : p.adapters) {
    // Any setting other than "ready" or "never" reports the adapters as not ready. The status is
    // built now, so later profile edits do not change this answer.
    status[adapter] = {p.initialize == "ready" ? AdapterState::Ready : AdapterState::NotReady, "stand-in"};
  }
  Deliver([done = std::move(done), status] {
    if (done) done(status);
  });
}

float MobileAds::deviceScale() { return Device::profile().ads.density; }

void MobileAds::ScriptLoads(AdFormat format, std::vector<bool> results) {
  // Appended to results not yet used. After scripting false, true for banners, the first load
  // fails, the second succeeds and the third follows the profile.
  auto& queue = mobileAdsState().scripted[format];
  queue.insert(queue.end(), results.begin(), results.end());
}

// Counts load requests, failed ones included; a format not yet loaded reads 0.
int MobileAds::loadCount(AdFormat format) { return mobileAdsState().loads[format]; }

// Counts the request and takes a scripted result off the queue, so it must be called exactly once
// per load.
bool MobileAds::NextLoadSucceeds(AdFormat format) {
  MobileAdsState& s = mobileAdsState();
  ++s.loads[format];
  auto& queue = s.scripted[format];
  if (!queue.empty()) {
    const bool ok = queue.front();
    queue.pop_front();
    return ok;
  }
  const AdsProfile& p = Device::profile().ads;
  switch (format) {
    case AdFormat::Banner: return p.bannerLoads;
    case AdFormat::Interstitial: return p.interstitialLoads;
    case AdFormat::Rewarded: return p.rewardedLoads;
  }
  return false;
}

std::shared_ptr<FullScreenAd> MobileAds::showing() { return mobileAdsState().showing.lock(); }

bool MobileAds::FireOpened() {
  std::shared_ptr<FullScreenAd> ad = showing();
  if (!ad || ad->destroyed_) return false;
  mobileAdsState().log.Add("Opened", {ad->unitId()});
  if (ad->onAdFullScreenContentOpened) ad->onAdFullScreenContentOpened();
  return true;
}

bool MobileAds::FireReward(Reward reward) {
  std::shared_ptr<FullScreenAd> ad = showing();
  if (!ad || ad->destroyed_ || !ad->rewardCallback_) return false;
  mobileAdsState().log.Add("Rewarded", {ad->unitId(), reward.type});
  // Taken out of the ad before it runs, so one Show pays at most once, even if the callback fires
  // the reward again. The explicit null is needed because a moved-from function may still hold
  // something.
  auto callback = std::move(ad->rewardCallback_);
  ad->rewardCallback_ = nullptr;
  callback(reward);
  return true;
}

bool MobileAds::FireClosed() {
  std::shared_ptr<FullScreenAd> ad = showing();
  if (!ad || ad->destroyed_) return false;
  mobileAdsState().log.Add("Closed", {ad->unitId()});
  // Cleared before the callback, so a handler that shows the next ad does not have it wiped
  // afterwards. The local pointer keeps this ad alive if the handler lets go of it. A reward fired
  // after this point finds no current ad and is not paid.
  mobileAdsState().showing.reset();
  if (ad->onAdFullScreenContentClosed) ad->onAdFullScreenContentClosed();
  return true;
}

const CallLog& MobileAds::log() { return mobileAdsState().log; }

}  // namespace device
