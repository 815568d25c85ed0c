// The whole game reaching the hub from a fresh data folder: the header shows the record's values,
// and the settings window opens from the header's gear and closes again, through taps.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "shell/Header.h"
#include "shell/Setting.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"
#include "ui/Label.h"

namespace {

TEST(HubHeader, TheMapShowsTheRecordAndTheSettingsWindowOpensAndCloses) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  // A new player starts in the cage, with the first hamster the server's welcome gives; the map is
  // a scene change away.
  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));

  Header* header = Header::instance.get();
  ASSERT_NE(header, nullptr);
  SaveData::Data* data = SaveData::LiveData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(header->heartLabel->text(), std::to_string(data->chancePoint));
  EXPECT_EQ(header->timerLabel->text(), data->chancePoint >= 5 ? "FULL" : Header::MinutesText(data->addChanceTimer));
  EXPECT_EQ(header->diamondNum->text(), std::to_string(data->diamondPoint));
  EXPECT_EQ(header->coinNum->text(), std::to_string(data->coinNum));
  data->coinNum += 120;
  game.Step();
  EXPECT_EQ(header->coinNum->text(), std::to_string(data->coinNum));

  auto* settingObject = engine::GameObject::Find("UI Root/Setting");
  ASSERT_NE(settingObject, nullptr);
  Setting* setting = settingObject->GetComponent<Setting>();
  ASSERT_TRUE(game.TapObject("UI Root/Header/SettingButton"));
  EXPECT_TRUE(game.StepUntil([&] { return setting->window->GetWindowActiveInHierarchy(); }, 60));
  game.Step(60);
  ASSERT_TRUE(game.TapObject("UI Root/Setting/Panel/CloseButton"));
  EXPECT_TRUE(game.StepUntil([&] { return !setting->window->GetWindowActiveInHierarchy(); }, 60));

  // The "+" beside the lives opens the map's purchase window for a life.
  game.Step(30);
  ASSERT_TRUE(game.TapObject("UI Root/Header/LifeBuyButton"));
  game.Step(30);
  EXPECT_FALSE(game.log.Contains("no purchase window"));
  ASSERT_TRUE(header->lifePointBuyButton->buyDiamondWindow);
  EXPECT_EQ(header->lifePointBuyButton->buyDiamondWindow->itemType, BuyDiamondButton::ItemType::LifeUp);
}

}  // namespace
