// The newer ad layer: the network drawn per spot from the placement list, what each kind of
// request does without a network, the list cached for offline runs, and the SDK adapter's
// interstitial, rewarded video, bounded retries and readiness.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "device/DeviceProfile.h"
#include "device/MobileAds.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "playerdata/DiamondShop.h"
#include "services/ads/Admob.h"
#include "services/ads/BannerAdBalance.h"
#include "services/ads/NewAdManager.h"
#include "tests/services/ServerFixture.h"
#include "toolkit/json/JsonManager.h"
#include "tests/support/EngineTest.h"

namespace {

using AdNetwork = NewAdManager::AdNetwork;
using NewAdType = NewAdManager::AdType;
using AdRow = NewAdManager::AdJson::AdDto;

// An adapter that records what it is asked.
class RecordingAd : public AdBase {
 public:
  std::vector<std::string> calls;
  void InterstitialLoad() override { calls.push_back("InterstitialLoad"); }
  void InterstitialShow(std::function<void(bool)> action) override {
    calls.push_back("InterstitialShow");
    if (action) action(true);
  }
  void RewardVideoLoad() override { calls.push_back("RewardVideoLoad"); }
  void RewardVideoShow(std::function<void()> action) override {
    calls.push_back("RewardVideoShow");
    if (action) action();
  }
  void BannerShow() override { calls.push_back("BannerShow"); }
  void BannerLoad() override {
    calls.push_back("BannerLoad");
    AdBase::BannerLoad();
  }
};

// A manager set up in code, without the list request (made inactive so it never wakes).
class NewAdManagerTest : public testsupport::EngineTest {
 protected:
  NewAdManagerTest() {
    auto* object = engine::GameObject::Create("NewAdManager");
    object->SetActive(false);
    manager = object->AddComponent<NewAdManager>();
    for (int i = 0; i < 2; ++i) {
      adapters.push_back(engine::GameObject::Create("Ad" + std::to_string(i))->AddComponent<RecordingAd>());
      manager->adNetworkList.emplace_back(adapters.back());
    }
    manager->drawReal = [this](float max) {
      maxes.push_back(max);
      const float r = draws.empty() ? 0.0f : draws.front();
      if (!draws.empty()) draws.pop_front();
      return r;
    };
  }

  void List(std::vector<AdRow> rows) {
    manager->adJson.emplace();
    for (const AdRow& row : rows) manager->adJson->adList.emplace_back(row);
  }

  NewAdManager* manager = nullptr;
  std::vector<RecordingAd*> adapters;
  std::deque<float> draws;
  std::vector<float> maxes;
};

TEST_F(NewAdManagerTest, SpotDrawsTakeARowWhenTheRealIsWithinItsWeight) {
  struct Case {
    std::vector<float> draws;
    int32_t network;
    std::vector<float> maxes;
  };
  const Case cases[] = {
      {{30.0f}, 0, {100.0f}},                // at most 30: A, one draw
      {{30.5f, 70.0f}, 1, {100.0f, 70.0f}},  // above 30: B, whatever the second draw
      {{99.0f, 0.0f}, 1, {100.0f, 70.0f}},
  };
  for (const Case& c : cases) {
    // A row of another spot between A and B changes nothing.
    List({{1, 1, 0, true, 30}, {2, 0, 1, true, 50}, {3, 1, 1, false, 70}});
    draws.assign(c.draws.begin(), c.draws.end());
    maxes.clear();
    EXPECT_EQ(manager->CheckAd(1), c.network) << c.draws.front();
    EXPECT_EQ(maxes, c.maxes) << c.draws.front();
  }

  // Weights short of 100 can leave every row untaken.
  List({{1, 2, 0, true, 20}});
  draws = {50.0f};
  EXPECT_EQ(manager->CheckAd(2), -1);
}

TEST_F(NewAdManagerTest, WithoutAListOnlyTheRewardedVideoFindsANetwork) {
  EXPECT_EQ(manager->InterstitialLoad(AdNetwork::Random, 1), -1);
  EXPECT_EQ(manager->RewardVideoLoad(AdNetwork::Random, 2), 0);
  EXPECT_EQ(adapters[0]->calls, (std::vector<std::string>{"RewardVideoLoad"}));

  bool called = false;
  bool shown = true;
  manager->Show(AdNetwork::Random, NewAdType::Interstitial, 1, [&](bool value) {
    called = true;
    shown = value;
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(shown);  // no network: the stage goes on at once

  called = false;
  manager->Show(AdNetwork::None, NewAdType::Reward, 2, [&](bool) { called = true; });
  manager->Show(static_cast<AdNetwork>(2), NewAdType::Reward, 2, [&](bool) { called = true; });  // past the list
  EXPECT_FALSE(called);
  EXPECT_EQ(manager->GetAdNetwork(2), nullptr);
  EXPECT_EQ(manager->GetAdNetwork(-1), nullptr);

  // The banner loads first, then shows.
  List({{1, 0, 1, true, 100}});
  manager->Show(AdNetwork::Random, NewAdType::Banner, 0, nullptr);
  manager->Show(AdNetwork::Random, NewAdType::Banner, 0, nullptr);
  EXPECT_EQ(adapters[1]->calls, (std::vector<std::string>{"BannerLoad", "BannerShow"}));
}

class NewAdListTest : public servicestest::ServerFixture {
 protected:
  NewAdListTest() { engine::GameObject::Create("JsonManager")->AddComponent<Quillmarsh::Json::JsonManager>(); }

  NewAdManager* Wake() {
    auto* manager = engine::GameObject::Create("NewAdManager")->AddComponent<NewAdManager>();
    EXPECT_TRUE(StepUntilAnswered([] { return NewAdManager::IsOK(); }));
    return manager;
  }
};

TEST_F(NewAdListTest, TheServersListIsCachedAndServesWhenTheServerFails) {
  NewAdManager* first = Wake();
  ASSERT_TRUE(first->adJson);
  ASSERT_EQ(first->adJson->adList.size(), 3u);
  EXPECT_EQ(first->adJson->adList[2]->spot, 2);
  EXPECT_EQ(first->adJson->adList[2]->percent, 100);
  ASSERT_TRUE(engine::Prefs::HasKey(NewAdManager::AdSaveKey));

  server.server().Stop();
  NewAdManager* second = Wake();
  ASSERT_TRUE(second->adJson);
  EXPECT_EQ(second->adJson->adList.size(), 3u);
  EXPECT_EQ(NewAdManager::Instance.get(), second);
}

// The SDK adapter against the SDK stand-in.
class AdmobTest : public testsupport::EngineTest {
 protected:
  Admob* Make() {
    auto* admob = engine::GameObject::Create("Admob")->AddComponent<Admob>();
    admob->_InterstitalAppId = {"interstitial-unit", ""};
    admob->_RewardAppId = {"reward-unit", ""};
    return admob;
  }
};

TEST_F(AdmobTest, TheInterstitialsCallerGoesOnOnceItOpened) {
  Admob* admob = Make();
  admob->InterstitialLoad();
  Step();
  ASSERT_TRUE(admob->interstitialAd);
  int calls = 0;
  bool shown = false;
  admob->InterstitialShow([&](bool value) {
    ++calls;
    shown = value;
  });
  EXPECT_EQ(calls, 0);
  StepUntil([&] { return calls > 0; }, 10);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(shown);
  Step(5);
  EXPECT_EQ(calls, 1);

  // Shown once: a second show goes on at once with false.
  admob->InterstitialShow([&](bool value) {
    ++calls;
    shown = value;
  });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(shown);
}

TEST_F(AdmobTest, FailedInterstitialLoadsAreRetriedFiveTimesWithGrowingWaits) {
  device::Device::Edit().ads.interstitialLoads = false;  // offline
  Admob* admob = Make();
  admob->InterstitialLoad();
  Step();
  EXPECT_EQ(device::MobileAds::loadCount(device::AdFormat::Interstitial), 1);
  Step(59);  // the first retry waits a second
  EXPECT_EQ(device::MobileAds::loadCount(device::AdFormat::Interstitial), 1);
  Step(2);
  EXPECT_EQ(device::MobileAds::loadCount(device::AdFormat::Interstitial), 2);
  Step(60 * 40);  // 2 + 4 + 8 + 16 seconds more, and then none
  EXPECT_EQ(device::MobileAds::loadCount(device::AdFormat::Interstitial), 1 + Admob::InterstitialRetryMax);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "did not load"), 1);

  // The next stage's request starts again, and a load that succeeds ends the retries.
  device::Device::Edit().ads.interstitialLoads = true;
  admob->InterstitialLoad();
  Step();
  EXPECT_TRUE(admob->interstitialAd);
  EXPECT_EQ(device::MobileAds::loadCount(device::AdFormat::Interstitial), 2 + Admob::InterstitialRetryMax);
}

TEST_F(AdmobTest, TheRewardArrivesTheFrameAfterItIsEarnedAndTheVideoReloadsOnClose) {
  Admob* admob = Make();
  admob->RewardVideoLoad();
  Step();
  ASSERT_TRUE(admob->rewardedAd);
  int rewards = 0;
  admob->RewardVideoShow([&] { ++rewards; });
  EXPECT_TRUE(admob->RewardVideoShowing());
  ASSERT_TRUE(StepUntil([&] { return !admob->RewardVideoShowing(); }, 10));
  EXPECT_EQ(rewards, 1);
  Step();
  EXPECT_EQ(device::MobileAds::loadCount(device::AdFormat::Rewarded), 2);  // reloaded after the close

  // A video that is not loaded shows nothing and pays nothing.
  device::Device::Edit().ads.rewardedLoads = false;
  admob->RewardVideoLoad();
  Step();
  admob->RewardVideoShow([&] { ++rewards; });
  Step(10);
  EXPECT_FALSE(admob->RewardVideoShowing());
  EXPECT_EQ(rewards, 1);
}

// The start's wait is counted on the game's clock: real time spent with the clock held counts for
// nothing, and the ads come up once the clock has moved the whole wait.
TEST_F(AdmobTest, AdsCountAsReadyAfterThreeAdaptersOrAfterTheWaitOnTheGamesClock) {
  device::Device::Edit().ads.adapters = {"GADMobileAds", "MediationA", "MediationB"};
  Make();
  Step();
  EXPECT_TRUE(Admob::IsAdmobInitialized());

  Admob::Reset();
  device::Device::Edit().ads.initialize = "never";
  Admob::InitializeWait = std::chrono::milliseconds(100);
  Make();
  clock->SetFollowFrames(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  Step(3);
  EXPECT_FALSE(Admob::IsAdmobInitialized());
  clock->Advance(0.099);
  EXPECT_FALSE(Admob::IsAdmobInitialized());
  clock->Advance(0.002);
  EXPECT_TRUE(Admob::IsAdmobInitialized());
  EXPECT_EQ(Admob::AdmobInitializedCount.load(), 999);
}

TEST_F(AdmobTest, BannersOffShiftTheScreenByTheBalancersMove) {
  DiamondShop::BannerDisp.Set(false);
  auto* balanceObject = engine::GameObject::Create("BannerAdBalance");
  balanceObject->SetActive(false);
  balanceObject->transform().SetLocalPosition({0, -500, 0});
  auto* balance = balanceObject->AddComponent<BannerAdBalance>();
  balance->newPosition = {0, -440, 0};
  auto* moved = engine::GameObject::Create("Footer");
  moved->transform().SetLocalPosition({10, -400, 0});
  balance->moveObjectList.emplace_back(moved);
  balanceObject->SetActive(true);
  EXPECT_TRUE(balance->success);
  EXPECT_EQ(balance->differencePos, (engine::Vector3{0, 60, 0}));
  EXPECT_EQ(moved->transform().localPosition(), (engine::Vector3{10, -340, 0}));
  EXPECT_EQ(balanceObject->transform().localPosition(), (engine::Vector3{0, -440, 0}));

  DiamondShop::BannerDisp.Set(true);
  auto* kept = engine::GameObject::Create("KeptBalance")->AddComponent<BannerAdBalance>();
  EXPECT_FALSE(kept->success);
}

}  // namespace
