#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/AppAnalytics.h"
#include "device/Attribution.h"
#include "device/Consent.h"
#include "device/DeviceProfile.h"
#include "device/MainThread.h"
#include "device/MobileAds.h"
#include "device/Notifications.h"
#include "device/ShareSheet.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace device;
using Lines = std::vector<std::string>;

class OutsideServicesTest : public testsupport::EngineTest {};

TEST_F(OutsideServicesTest, NotificationsNeedTheirChannelAndCancelAllEmptiesThem) {
  const engine::DateTime at = engine::DateTime::FromCivil(2026, 1, 1, 10, 0, 0);
  // Scheduling on an unregistered channel is refused with -1 and one warning; nothing is queued,
  // so the later size check finds a single entry.
  EXPECT_EQ(Notifications::Schedule({"t", "x", at}, "Notice"), -1);  // no channel yet
  EXPECT_EQ(log.Count(engine::LogType::Warning, "no channel \"Notice\""), 1);
  Notifications::RegisterChannel({"Notice", " ", " ", Importance::Default, true});
  const int id = Notifications::Schedule({"Title", "Lives are full", at, 1, "icon_2", "icon_1"}, "Notice");
  EXPECT_GT(id, 0);
  ASSERT_EQ(Notifications::pending().size(), 1u);
  EXPECT_EQ(Notifications::pending()[0].notification.fireTime, at);
  // Index 3 is the fire time written as text, so this also pins the date format.
  EXPECT_EQ(Notifications::log().Last("Schedule")[3], "2026-01-01 10:00:00");
  Notifications::CancelAll();
  EXPECT_TRUE(Notifications::pending().empty());
  EXPECT_EQ(Notifications::log().Count("CancelAll"), 1);
}

TEST_F(OutsideServicesTest, ShareSheetAttributionAndAnalyticsRecordWhatTheyWereGiven) {
  ShareSheet::Share("invite text", "");
  ShareSheet::Share("shot", "", "/tmp/SS/a.png");
  EXPECT_EQ(ShareSheet::log().Last("Share"), (std::vector<std::string>{"invite text", ""}));
  EXPECT_EQ(ShareSheet::log().Last("ShareImage")[2], "/tmp/SS/a.png");
  Attribution::TrackRevenue("abc123", 610, "JPY", "GPA.1");
  EXPECT_EQ(Attribution::log().Last("TrackRevenue"), (std::vector<std::string>{"abc123", "610", "JPY", "GPA.1"}));

  // The dependency check answers on the SDK's own thread; its work comes back to the main one.
  std::string status;
  // Starts true so that only a callback run off the main thread can turn it false; a callback that
  // never ran would fail the check below.
  bool onMain = true;
  AppAnalytics::CheckAndFixDependencies([&](DependencyStatus s) {
    onMain = MainThread::IsMainThread();
    // The status is captured by value because the posted work runs after this callback has
    // returned.
    MainThread::Post([&status, s] { status = ToString(s); });
  });
  // Waiting first makes onMain readable without a race and ensures the work is posted before
  // Step() runs it.
  MainThread::WaitForWorker();
  EXPECT_FALSE(onMain);
  Step();
  EXPECT_EQ(status, "Available");
  // With main-thread delivery the callback may write status directly, and a step alone is enough,
  // with no wait for the worker.
  Device::Edit().analytics = {"UnavailableUpdateRequired", Delivery::MainThread};
  AppAnalytics::CheckAndFixDependencies([&](DependencyStatus s) { status = ToString(s); });
  Step();
  EXPECT_EQ(status, "UnavailableUpdateRequired");
}

TEST_F(OutsideServicesTest, ConsentFollowsTheProfileThroughUpdateFormAndPrivacyOptions) {
  std::vector<std::string> answers;
  // Builds a callback that records its step name, plus the message on an error: "privacy" with
  // "closed badly" becomes "privacy:closed badly". The order of answers is therefore the order of
  // the callbacks.
  auto note = [&](const char* step) {
    return [&answers, step](std::optional<FormError> e) {
      answers.push_back(std::string(step) + (e ? ":" + e->message : ""));
    };
  };
  EXPECT_EQ(Consent::status(), ConsentStatus::Unknown);
  Device::Edit().consent.status = "required";
  Consent::RequestInfoUpdate(note("update"));
  Step();
  EXPECT_EQ(Consent::status(), ConsentStatus::Required);
  Consent::LoadAndShowFormIfRequired(note("form"));
  EXPECT_TRUE(answers == Lines{"update"});  // the form answers in a later frame
  Step();
  EXPECT_EQ(Consent::status(), ConsentStatus::Obtained);
  EXPECT_EQ(Consent::log().Count("ShowConsentForm"), 1);
  Consent::LoadAndShowFormIfRequired(note("again"));  // obtained: no second form
  // The error is set after the second form request, and it reaches the privacy callback alone. The
  // privacy form is not counted as ShowConsentForm, so that count stays at 1.
  Device::Edit().consent.privacyFormError = "closed badly";
  Consent::ShowPrivacyOptionsForm(note("privacy"));
  Step();
  EXPECT_EQ(answers, (Lines{"update", "form", "again", "privacy:closed badly"}));
  EXPECT_EQ(Consent::log().Count("ShowConsentForm"), 1);

  // The profile still says "required" here, so ending at Unknown shows that a failed update does
  // not adopt the profile's status.
  Consent::Reset();
  Device::Edit().consent.updateError = "offline";
  answers.clear();
  Consent::RequestInfoUpdate(note("update"));
  Step();
  EXPECT_EQ(answers, (Lines{"update:offline"}));
  EXPECT_EQ(Consent::status(), ConsentStatus::Unknown);

  // Tracking answers directly, without a step, and follows the profile at each call: granted by
  // default, then refused, then an exception.
  EXPECT_TRUE(Consent::RequestTrackingAuthorization());
  Device::Edit().consent.tracking = "denied";
  EXPECT_FALSE(Consent::RequestTrackingAuthorization());
  Device::Edit().consent.tracking = "throw";
  EXPECT_THROW(Consent::RequestTrackingAuthorization(), std::runtime_error);
}

TEST_F(OutsideServicesTest, AdsStartLoadShowAndCloseAsScripted) {
  InitializationStatus started;
  MobileAds::Initialize([&](const InitializationStatus& s) { started = s; });
  Step();
  // Stops the test if the adapter is absent, because operator[] below would otherwise insert an
  // empty entry.
  ASSERT_EQ(started.count("GADMobileAds"), 1u);
  EXPECT_EQ(started["GADMobileAds"].state, AdapterState::Ready);
  Device::Edit().ads.initialize = "never";
  bool called = false;
  MobileAds::Initialize([&](const InitializationStatus&) { called = true; });
  Step(10);
  EXPECT_FALSE(called);

  // Interstitial: a scripted failure, then success; every load is counted.
  MobileAds::ScriptLoads(AdFormat::Interstitial, {false});
  // The script holds one failure; once it is used up, the next load succeeds.
  std::shared_ptr<InterstitialAd> interstitial;
  std::optional<AdError> error;
  auto keep = [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
    interstitial = std::move(ad);
    error = e;
  };
  InterstitialAd::Load("unit-i", {}, keep);
  Step();
  EXPECT_FALSE(interstitial);
  ASSERT_TRUE(error);
  InterstitialAd::Load("unit-i", {}, keep);
  Step();
  ASSERT_TRUE(interstitial);
  EXPECT_EQ(MobileAds::loadCount(AdFormat::Interstitial), 2);
  Lines events;
  // The handlers are attached before Show() so that neither event can be missed.
  interstitial->onAdFullScreenContentOpened = [&] { events.push_back("opened"); };
  interstitial->onAdFullScreenContentClosed = [&] { events.push_back("closed"); };
  ASSERT_TRUE(interstitial->CanShowAd());
  interstitial->Show();
  // An ad can be shown once: it stops being showable as soon as Show() returns, before any frame
  // passes.
  EXPECT_FALSE(interstitial->CanShowAd());
  Step(3);
  EXPECT_EQ(events, (Lines{"opened", "closed"}));

  // Rewarded, with the events fired by hand.
  Device::Edit().ads.autoClose = false;
  std::shared_ptr<RewardedAd> rewarded;
  RewardedAd::Load("unit-r", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { rewarded = ad; });
  Step();
  ASSERT_TRUE(rewarded);
  double paid = 0;
  rewarded->Show([&](const Reward& r) { paid = r.amount; });
  Step(5);
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(MobileAds::FireReward({"coin", 3}));
  EXPECT_FALSE(MobileAds::FireReward());  // paid once
  EXPECT_TRUE(MobileAds::FireClosed());
  EXPECT_EQ(paid, 3);
  // The ad was closed by the call above, so there is no open ad left to close.
  EXPECT_FALSE(MobileAds::FireClosed());

  // Banner: adaptive size, a load that reports in a later frame, hide and destroy.
  const AdSize size = AdSize::AnchoredAdaptiveBanner(Orientation::Portrait, 411);
  EXPECT_EQ(size.width, 411);
  auto banner = BannerView::Create("unit-b", size, AdPosition::Bottom);
  bool loaded = false;
  banner->onBannerAdLoaded = [&] { loaded = true; };
  banner->LoadAd({});
  // Releasing the last handle while the load is pending must cancel its callback, even though
  // onBannerAdLoaded was set.
  banner.reset();  // dropped before the answer: nothing is called
  Step();
  EXPECT_FALSE(loaded);
  EXPECT_FLOAT_EQ(MobileAds::deviceScale(), 2.625f);
}

}  // namespace
