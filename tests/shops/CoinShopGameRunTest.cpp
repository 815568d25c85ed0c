// The whole game in the cage: past a new player's welcome, the header's camera button previews a
// screenshot, and the coin button of the header's furniture shop opens the coin shop in front,
// whose row exchanges diamonds for its coins, kept over a restart.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "services/DiamondShopItem.h"
#include "services/share/ScreenShotButton.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "shops/CoinShop.h"
#include "tests/support/CageWelcome.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"
#include "tween/Tween.h"

namespace {

bool Stands(const MessageWindow& window) {
  return window.GetWindowActiveInHierarchy() && !tween::Tween::IsTweening(window.window.get());
}

TEST(CoinShopGameRun, InTheCageTheCameraPreviewsAShotAndTheHeadersCoinButtonExchangesDiamondsForCoins) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.EnterFromTitle("Cage"));
  ASSERT_TRUE(testsupport::PlayCageWelcome(game));
  // The next visit's header has the camera in place of the help button.
  ASSERT_TRUE(game.TapObject("UI Root/Header/SceneMoveButton"));
  ASSERT_TRUE(game.RunUntilScene("StageSelect000"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(game.TapObject("UI Root/Header/SceneMoveButton"));
  ASSERT_TRUE(game.RunUntilScene("Cage"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));  // the hamsters' bonus board of the day

  auto* shot = engine::FindObjectOfType<ScreenShotButton>();
  ASSERT_NE(shot, nullptr) << "the camera shows once the cage's help is read";
  MessageWindow& preview = *shot->screenShotWindow;
  ASSERT_TRUE(game.TapObject(*shot->gameObject()));
  ASSERT_TRUE(game.StepUntil([&] { return Stands(preview); }, 600));
  ASSERT_TRUE(game.TapObject(*preview.window->FindChild("CloseButton")));
  ASSERT_TRUE(game.StepUntil([&] { return !preview.GetWindowActiveInHierarchy(); }, 120));

  Header* header = engine::FindObjectOfType<Header>();
  ASSERT_NE(header, nullptr);
  // In the cage the coin button stands in the furniture shop, which the header's shop button opens.
  ASSERT_TRUE(game.TapObject(*header->furnitureShopButton));
  ASSERT_TRUE(game.StepUntil([&] { return Stands(*header->furnitureShopWindow); }, 120));
  MessageWindow& window = *header->coinShopWindow;
  ASSERT_TRUE(header->coinButton->activeInHierarchy());
  ASSERT_TRUE(game.TapObject(*header->coinButton));
  ASSERT_TRUE(game.StepUntil([&] { return Stands(window); }, 120));
  engine::GameObject* second = window.window->FindChild("CoinShopItem_2");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<DiamondShopItem>()->addNumLabel->text(), "x5250");
  SaveData::Data& data = SaveData::instance->data;
  data.diamondPoint = 50;  // bought in the store
  const int32_t coins = data.coinNum;
  ASSERT_TRUE(game.TapObject(*second->FindChild("BuyButton")));
  EXPECT_EQ(data.diamondPoint, 0);
  EXPECT_EQ(data.coinNum, coins + 5250);
  ASSERT_TRUE(game.StepUntil([&] { return Stands(*window.GetComponent<CoinShop>()->buySuccessWindow); }, 120));

  game.Pause();  // the record is saved as the app leaves the screen
  ASSERT_TRUE(game.Restart());
  EXPECT_EQ(game.SaveInt(SaveData::tbl_data_int_index::coinNum), coins + 5250);
  EXPECT_EQ(game.SaveInt(SaveData::tbl_data_int_index::diamondPoint), 0);
}

}  // namespace
