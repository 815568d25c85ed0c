// The whole game: the cage's and the map's banner balance have the banner setting applied once the
// ads are ready, and with banners switched off the cage's bottom row moves down into the banner's
// place and the cage lowers its floor by the same balance.

#include <gtest/gtest.h>

#include "cage/CageManager.h"
#include "cage/TrainingLevelManager.h"
#include "device/DeviceProfile.h"
#include "device/MobileAds.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "playerdata/DiamondShop.h"
#include "services/ads/BannerAdBalance.h"
#include "shell/MainManager.h"
#include "shell/SceneManager2.h"
#include "tests/support/GameRun.h"

namespace {

class BannerAdBalanceGameRun : public ::testing::Test {
 protected:
  // To the cage, on a phone whose ad SDK reports three adapters, so the ads are ready as soon as
  // it has answered (one adapter would wait five seconds of real time).
  void ToCage() {
    ASSERT_TRUE(game.Start());
    device::Device::Edit().ads.adapters = {"GADMobileAds", "GADMediationAdapterBurrow", "GADMediationAdapterTuft"};
    ASSERT_TRUE(game.RunUntilScene("Title"));
    ASSERT_TRUE(game.RunUntilSceneSettled());
    ASSERT_TRUE(game.TapObject("TouchToStart"));
    ASSERT_TRUE(game.RunUntilScene("Cage"));
    ASSERT_TRUE(game.RunUntilSceneSettled());
  }
  static int BannersCreated() { return device::MobileAds::log().Count("CreateBanner"); }

  testsupport::GameRun game;
};

TEST_F(BannerAdBalanceGameRun, TheBalancesApplyTheBannerSettingOnceTheAdsAreReady) {
  ToCage();
  ASSERT_TRUE(DiamondShop::BannerDisp.Get());
  ASSERT_NE(engine::FindObjectOfType<BannerAdBalance>(), nullptr);
  ASSERT_TRUE(game.StepUntil([] { return MainManager::instance && MainManager::instance->bannerDisp; }, 300));
  EXPECT_EQ(BannersCreated(), 1);
  EXPECT_FALSE(engine::FindObjectOfType<BannerAdBalance>()->success);

  // The map's balance asks again; the banner already stands, so nothing new is made.
  SceneManager2::Load("StageSelect000");
  ASSERT_TRUE(game.RunUntilScene("StageSelect000"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_NE(engine::FindObjectOfType<BannerAdBalance>(), nullptr);
  game.Step(30);
  EXPECT_EQ(BannersCreated(), 1);

  // Banners switched off: the next screen's balance hides it.
  DiamondShop::BannerDisp.Set(false);
  SceneManager2::Load("Cage");
  ASSERT_TRUE(game.RunUntilScene("Cage"));
  ASSERT_TRUE(game.StepUntil([] { return MainManager::instance && !MainManager::instance->bannerDisp; }, 300));
}

TEST_F(BannerAdBalanceGameRun, WithoutBannersTheCagesBottomRowAndFloorMoveDown) {
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  DiamondShop::BannerDisp.Set(false);  // after the start's remote settings
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(game.TapObject("TouchToStart"));
  ASSERT_TRUE(game.RunUntilScene("Cage"));
  ASSERT_TRUE(game.RunUntilSceneSettled());

  auto* balance = engine::FindObjectOfType<BannerAdBalance>();
  ASSERT_NE(balance, nullptr);
  EXPECT_TRUE(balance->success);
  EXPECT_FLOAT_EQ(balance->differencePos.y, -40);
  engine::GameObject* more = engine::GameObject::Find("UI Root/MoreAppsIcon");
  ASSERT_NE(more, nullptr);
  EXPECT_FLOAT_EQ(more->transform().localPosition().y, -370);

  auto* cage = engine::FindObjectOfType<CageManager>();
  ASSERT_NE(cage, nullptr);
  EXPECT_TRUE(cage->bannerAdBalanceSuccess);
  EXPECT_FLOAT_EQ(cage->bannerDifferencePos.y, -40);
  EXPECT_TRUE(cage->trainingLevelManager->bannerAdBalanceSuccess);
}

}  // namespace
