// A timed sale against the local server: the welcome pack offered on the day of registration,
// opened by its button, bought with diamonds through the window's button, its bundle saved, the
// purchase logged, and not offered again in its round.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "playerdata/SaveData.h"
#include "shell/SceneManager2.h"
#include "shops/SaleManager.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"

namespace {

TEST(SaleScene, TheWelcomePackIsBoughtWithDiamondsSavedLoggedAndNotOfferedAgain) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  // A player who has read the cage's help and named their home.
  engine::Prefs::SetInt("HelpFlagKey", 1);
  SaveData::instance->data.userName = "Hamu";
  ASSERT_TRUE(game.TapObject("TouchToStart"));
  ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene() != "Title"; }));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));
  SaleManager* sale = nullptr;
  ASSERT_TRUE(game.StepUntil([&] {
    sale = engine::FindObjectOfType<SaleManager>();
    return sale != nullptr && sale->sale.has_value();
  }));
  EXPECT_EQ(sale->sale->id, 1);
  EXPECT_TRUE(sale->saleButton->activeSelf());
  ASSERT_TRUE(game.TapObject(*sale->saleButton));
  game.Step(40);
  EXPECT_TRUE(sale->messageWindow->openFlag());
  EXPECT_EQ(sale->offLabel->text(), "33%OFF");
  EXPECT_EQ(sale->restTimeButtonLabel->text().substr(0, 2), "23");

  SaveData* save = SaveData::instance.get();
  save->data.diamondPoint = 500;
  const int32_t hammers = save->data.hammerPoint, coins = save->data.coinNum;
  ASSERT_TRUE(game.TapObject("UI Root/SaleWindow/Panel/BuyButton"));
  game.Step(2);
  EXPECT_EQ(save->data.diamondPoint, 300);
  EXPECT_EQ(save->data.hammerPoint, hammers + 5);
  EXPECT_EQ(save->data.coinNum, coins + 1000);
  EXPECT_EQ(game.SaveInt(12), 300) << "the price and the goods are on disk";
  EXPECT_FALSE(sale->saleButton->activeSelf());
  ASSERT_TRUE(game.StepUntil([&] {
    for (const auto& entry : game.ServerRequests()) {
      if (entry.path == "/history/insertUserItems" && entry.Field("item_category") == "85") return true;
    }
    return false;
  }));
  for (const auto& entry : game.ServerRequests()) {
    if (entry.path != "/history/insertUserItems" || entry.Field("item_category") != "85") continue;
    EXPECT_EQ(entry.Field("coin_type"), "1");
    EXPECT_EQ(entry.Field("coin_usage"), "200");
    EXPECT_EQ(entry.Field("coin_before"), "500");
    EXPECT_EQ(entry.Field("coin_after"), "300");
  }

  SceneManager2::Load(game.ActiveScene());
  game.Step(2);
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  sale = engine::FindObjectOfType<SaleManager>();
  ASSERT_NE(sale, nullptr);
  EXPECT_FALSE(sale->saleButton->activeSelf());
}

}  // namespace
