// The whole game: on the map, the purchase window of a life offers the video; the gauge window's
// watch button plays it, the gauge fills to a granted life-up and the server has the activity row.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "services/ads/NewAdManager.h"
#include "services/ads/VidoraButton.h"
#include "shops/BuyDiamondButton.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"

namespace {

TEST(LifeVideoGameRun, AWatchedVideoFillsTheGaugeToALifeUpAndIsLogged) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  ASSERT_TRUE(NewAdManager::IsOK());

  SaveData::Data* data = SaveData::LiveData();
  ASSERT_NE(data, nullptr);
  data->chancePoint = 2;  // the offer stands while lives are short
  const int lifeUps = BuyDiamondButton::GetItemPossession(BuyDiamondButton::ItemType::LifeUp);

  ASSERT_TRUE(game.TapObject("UI Root/Header/LifeBuyButton"));
  ASSERT_TRUE(
      game.StepUntil([] { return engine::GameObject::Find("UI Root/BuyDiamondWindow/Panel/LifeVideoButton"); }, 120));
  game.Step(30);
  ASSERT_TRUE(game.TapObject("UI Root/BuyDiamondWindow/Panel/LifeVideoButton"));
  ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/LifeVideoInfoWindow/Panel/Watch"); }, 120));
  game.Step(30);
  ASSERT_TRUE(game.TapObject("UI Root/LifeVideoInfoWindow/Panel/Watch"));
  EXPECT_TRUE(VidoraButton::VideoPlaying);

  // The video closes by itself; the gauge climbs over 120 frames and grants the life-up.
  ASSERT_TRUE(game.StepUntil(
      [&] { return BuyDiamondButton::GetItemPossession(BuyDiamondButton::ItemType::LifeUp) == lifeUps + 1; }, 400));
  EXPECT_FALSE(VidoraButton::VideoPlaying);
  EXPECT_TRUE(game.StepUntil([] { return engine::GameObject::Find("UI Root/LifeVideoGetItemWindow/Panel/Ok"); }, 60));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());

  const auto requests = game.ServerRequests();
  const auto row = std::find_if(requests.begin(), requests.end(), [](const auto& entry) {
    return entry.path == "/history/insertUserAction" && entry.Field("action_category") == "700";
  });
  ASSERT_NE(row, requests.end());
  EXPECT_EQ(row->Field("action_state01"), "1");  // a gauge of one video
  EXPECT_EQ(row->Field("action_state02"), "1");
  EXPECT_EQ(row->Field("action_state03"), "2");
}

}  // namespace
