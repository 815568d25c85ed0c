#pragma once
// The mobile-advertising SDK: start-up with a status per adapter, a banner view, interstitial
// and rewarded ads. Loads succeed or fail as the profile says, unless a test scripted the next
// results; every load is counted. A shown full-screen ad opens in a later frame and, with the
// profile's autoClose, pays its reward and closes in the frames after; otherwise a test fires
// those events. Callbacks arrive through the thread the profile names: code called back on the
// SDK's thread must bring its work to the main thread itself (MainThread::Post).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/CallLog.h"

namespace device {

enum class AdapterState { NotReady, Ready };
struct AdapterStatus {
  AdapterState state = AdapterState::NotReady;
  std::string description;
};
using InitializationStatus = std::map<std::string, AdapterStatus>;

struct AdRequest {};
struct AdError {
  int code = 0;
  std::string message;
};
struct Reward {
  std::string type;
  double amount = 0;
};
enum class Orientation { Portrait, Landscape };
enum class AdPosition { Top, Bottom };
enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdSize {
  int width = 0, height = 0;  // density-independent pixels
  static AdSize AnchoredAdaptiveBanner(Orientation orientation, int widthDp);
};

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(std::string unitId, AdSize size, AdPosition position);
  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  bool visible() const { return visible_; }
  bool loaded() const { return loaded_; }
  bool destroyed() const { return destroyed_; }
  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

  std::function<void()> onBannerAdLoaded;
  std::function<void(const AdError&)> onBannerAdLoadFailed;

 private:
  BannerView(std::string unitId, AdSize size, AdPosition position)
      : unitId_(std::move(unitId)), size_(size), position_(position) {}
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool visible_ = true, loaded_ = false, destroyed_ = false;
};

// What interstitial and rewarded ads share.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  void Destroy();
  const std::string& unitId() const { return unitId_; }
  std::string ResponseInfo() const { return "stand-in response for " + unitId_; }
  bool shown() const { return shown_; }

  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;

 protected:
  explicit FullScreenAd(std::string unitId) : unitId_(std::move(unitId)) {}
  void BeginShow();  // opened next frame; with autoClose, reward and close after
  friend class MobileAds;
  std::function<void(const Reward&)> rewardCallback_;

 private:
  std::string unitId_;
  bool shown_ = false, destroyed_ = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done);
  void Show();

 private:
  using FullScreenAd::FullScreenAd;
};

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(const std::string& unitId, const AdRequest& request, LoadCallback done);
  void Show(std::function<void(const Reward&)> onReward);

 private:
  using FullScreenAd::FullScreenAd;
};

class MobileAds {
 public:
  // Answers with each adapter of the profile as ready or not; never answers when the profile
  // says "never".
  static void Initialize(std::function<void(const InitializationStatus&)> done);
  static float deviceScale();

  // Test controls and records.
  static void ScriptLoads(AdFormat format, std::vector<bool> results);  // the next loads, in order
  static int loadCount(AdFormat format);
  static std::shared_ptr<FullScreenAd> showing();  // the full-screen ad shown last, if not closed
  static bool FireOpened();
  static bool FireReward(Reward reward = {"coin", 1});
  static bool FireClosed();
  static const CallLog& log();
  // Counts a load and tells how it ends: the next scripted result, else the profile's.
  static bool NextLoadSucceeds(AdFormat format);
};

}  // namespace device
