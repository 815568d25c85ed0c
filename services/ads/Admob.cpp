/*
 * Loads and shows ads through the mobile-advertising SDK and carries its answers back to the
 * game's main thread. Load results go through OnMain and test a Ref first, as the adapter may be
 * gone by then; the opened and rewarded callbacks raise atomic flags that Update turns into calls
 * of the waiting actions. A show uses an ad loaded earlier, so a load must have finished first. A
 * closed rewarded video loads its successor by itself, an interstitial does not.
 */
#include "services/ads/Admob.h"

#include <locale>
#include <optional>
#include <sstream>

#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "toolkit/Debug.h"

std::atomic<int> Admob::AdmobInitializedCount{0};
std::chrono::milliseconds Admob::InitializeWait{5000};

namespace {

// The start's wait for the SDK, counted on the game's monotonic clock (so a headless run, whose
// clock follows the frames, has its ads come up on the same frame however fast it runs). Empty
// when no wait is counting.
std::optional<double>& readySince() {
  static std::optional<double> since;
  return since;
}

ENGINE_STATIC_RESET([] { Admob::Reset(); });

// Runs the work on the main thread: now when called there, else at the start of the next frame.
void OnMain(std::function<void()> work) {
  if (device::MainThread::IsMainThread()) {
    work();
  } else {
    device::MainThread::Post(std::move(work));
  }
}

}  // namespace

// Asking is what ends the wait: the first call at or after the limit sets the count to 999, so
// this call and later ones pass the test below, until Reset.
bool Admob::IsAdmobInitialized() {
  std::optional<double>& since = readySince();
  if (since && engine::Clocks::Monotonic() - *since >= std::chrono::duration<double>(InitializeWait).count()) {
    since.reset();
    AdmobInitializedCount = 999;
  }
  return AdmobInitializedCount.load() > 2;
}

void Admob::Reset() {
  readySince().reset();
  AdmobInitializedCount = 0;
  InitializeWait = std::chrono::milliseconds(5000);
}

void Admob::Awake() {
  device::MobileAds::Initialize([](const device::InitializationStatus& status) {
    for (const auto& [name, adapter] : status) {
      const bool ready = adapter.state == device::AdapterState::Ready;
      engine::Log::Info("Adapter: " + name + (ready ? " is initialized." : " not ready."));
      // Adapters that are not ready count too, so three entries in the status are enough to pass
      // the test for more than two.
      ++AdmobInitializedCount;
    }
  });
  readySince() = engine::Clocks::Monotonic();
}

void Admob::OnDestroy() {
  if (banner) banner->Destroy();
  if (interstitialAd) interstitialAd->Destroy();
  if (rewardedAd) rewardedAd->Destroy();
}

void Admob::Update() {
  // Takes the flag and clears it in one step, so a signal set by another thread in between is not
  // lost.
  if (isInterstitialOpen.exchange(false)) {
    // The member is emptied before the call, so an action that asks for another ad can store its
    // own without losing it here.
    auto action = std::move(interstitialAction);
    interstitialAction = nullptr;
    if (action) action(true);
  }
  if (isReward.exchange(false)) {
    auto action = std::move(rewardAction);
    rewardAction = nullptr;
    if (action) action();
  }
}

// ---- banner

void Admob::BannerLoad() {
  const int safeWidth = device::Device::safeAreaWidth();
  const int pixels = safeWidth > 0 ? safeWidth : engine::Screen::width();
  const float scale = device::MobileAds::deviceScale();
  // The banner size takes scaled units, not pixels: 1080 pixels at scale 3 give 360. A scale of 0
  // leaves the pixel width as it is.
  const int width = scale > 0 ? static_cast<int>(static_cast<float>(pixels) / scale) : pixels;
  engine::Log::Info("requesting width: " + std::to_string(width));
  const device::AdSize size = device::AdSize::AnchoredAdaptiveBanner(device::Orientation::Portrait, width);
  const std::string unitId = test ? _BannerTestAppId : _BannerAppId.Id();
  if (banner) banner->Destroy();
  banner = device::BannerView::Create(unitId, size, adPosition);
  engine::Ref<Admob> self(this);
  // Weak, because the view holds this callback: a shared pointer in it would keep the view alive
  // through itself.
  std::weak_ptr<device::BannerView> view = banner;
  banner->onBannerAdLoaded = [self, view] {
    OnMain([self, view] {
      if (!self) return;
      self->loadbanner = true;
      if (auto shown = view.lock()) shown->Show();
    });
  };
  banner->onBannerAdLoadFailed = [](const device::AdError& error) {
    Debug::LogError("banner ad failed to load an ad with error : " + error.message);
  };
  banner->LoadAd({});
  // Hidden while it loads; the loaded callback above shows it.
  banner->Hide();
}

void Admob::BannerShow() {
  if (banner) banner->Show();
}

void Admob::BannerHide() {
  if (banner) banner->Hide();
}

void Admob::BannerClose() {
  if (!banner) return;
  banner->Destroy();
  banner.reset();
  // Makes the next BannerLoadShow load a new view; BannerHide leaves the flag, so there the same
  // view is shown again.
  loadbanner = false;
}

// ---- interstitial

void Admob::InterstitialLoad() {
  // A caller's request starts the retries afresh. The waiting retry is stopped, or it would later
  // replace the ad this request loads.
  interstitialRetryCount = 0;
  StopRoutine(retry_);
  LoadInterstitialNow();
}

void Admob::LoadInterstitialNow() {
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  Debug::Log("Loading the interstitial ad.");
  const std::string unitId = test ? _InterstitalTestAppId : _InterstitalAppId.Id();
  engine::Ref<Admob> self(this);
  device::InterstitialAd::Load(
      unitId, {}, [self](std::shared_ptr<device::InterstitialAd> ad, std::optional<device::AdError> error) {
        OnMain([self, ad, error] {
          if (!self) return;
          if (error || !ad) {
            self->InterstitialFailed(error ? error->message : "no ad");
            return;
          }
          Debug::Log("Interstitial ad loaded with response : " + ad->ResponseInfo());
          self->interstitialRetryCount = 0;
          self->interstitialAd = ad;
          Admob* adapter = self.get();
          // Sets just a flag, as the SDK may call from its own thread; Update then answers the
          // caller with true.
          ad->onAdFullScreenContentOpened = [adapter] { adapter->isInterstitialOpen = true; };
        });
      });
}

void Admob::InterstitialFailed(const std::string& error) {
  Debug::LogError("interstitial ad failed to load an ad with error : " + error);
  if (interstitialRetryCount >= InterstitialRetryMax) {
    engine::Log::Warning("Admob: the interstitial did not load after " + std::to_string(InterstitialRetryMax) +
                         " retries; none until the next stage asks");
    return;
  }
  // Doubles with each failure: a count of 3 waits 8 seconds and becomes 4. The sixth failure in a
  // row finds the count at 5 and has ended above.
  const float delay = static_cast<float>(1 << interstitialRetryCount);
  ++interstitialRetryCount;
  retry_ = StartRoutine(RetryInterstitial(delay));
}

engine::Routine Admob::RetryInterstitial(float delay) {
  co_await engine::RealSeconds{delay};
  LoadInterstitialNow();
}

// Answers false within this call when no ad can be shown; true comes later, from Update, once the
// ad has opened.
void Admob::InterstitialShow(std::function<void(bool)> action) {
  if (interstitialAd && interstitialAd->CanShowAd()) {
    interstitialAction = std::move(action);
    interstitialAd->Show();
    return;
  }
  if (action) action(false);
}

// ---- rewarded video

void Admob::RewardVideoLoad() {
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  Debug::Log("Loading the rewarded ad.");
  const std::string unitId = test ? _RewardTestAppId : _RewardAppId.Id();
  engine::Ref<Admob> self(this);
  device::RewardedAd::Load(
      unitId, {}, [self](std::shared_ptr<device::RewardedAd> ad, std::optional<device::AdError> error) {
        OnMain([self, ad, error] {
          if (!self) return;
          if (error || !ad) {
            Debug::LogError("Rewarded ad failed to load an ad with error : " + (error ? error->message : "no ad"));
            return;
          }
          Debug::Log("Rewarded ad loaded with response : " + ad->ResponseInfo());
          self->rewardedAd = ad;
          // Closing ends the showing state and loads the next ad, whether or not the reward was
          // earned.
          ad->onAdFullScreenContentClosed = [self] {
            OnMain([self] {
              if (!self) return;
              self->rewardVideoShowing = false;
              self->RewardVideoLoad();
            });
          };
        });
      });
}

// With no ad ready it returns without an answer, unlike the interstitial; a caller can tell from
// RewardVideoShowing staying false.
void Admob::RewardVideoShow(std::function<void()> action) {
  rewardAction = std::move(action);
  if (!rewardedAd || !rewardedAd->CanShowAd()) return;
  rewardVideoShowing = true;
  Admob* adapter = this;
  rewardedAd->Show([adapter](const device::Reward& reward) {
    std::ostringstream amount;
    // The classic locale writes 1.5 the same whatever the device's language, without a decimal
    // comma.
    amount.imbue(std::locale::classic());
    amount << reward.amount;
    Debug::Log("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amount.str() + ".");
    adapter->isReward = true;
  });
}
