// The present box against the local server: presents listed, taken once whatever the taps, a
// repeated take refused by the server, and a hostile present left untaken.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "playerdata/SaveData.h"
#include "server/PresentRoutes.h"
#include "shops/GiftIndex.h"
#include "shops/GiftWinodw.h"
#include "shops/SaleManager.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"
#include "toolkit/device/Global.h"

namespace {

class PresentBoxScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    // A player who has read the cage's help and named their home.
    engine::Prefs::SetInt("HelpFlagKey", 1);
    SaveData::instance->data.userName = "Hamu";
    ASSERT_TRUE(game.TapObject("TouchToStart"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene() != "Title"; }));
    ASSERT_TRUE(game.RunUntilSceneSettled());
    ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));
    for (SaleManager* sale : engine::FindObjectsOfType<SaleManager>()) sale->messageWindow->Close();
    game.Step(40);
    save = SaveData::instance.get();
    box = engine::FindObjectOfType<GiftWinodw>();
    ASSERT_NE(save, nullptr);
    ASSERT_NE(box, nullptr);
  }

  void Send(int32_t type, int32_t id, int32_t volume, const std::string& message) {
    ASSERT_GT(server::PresentRoutes::Send(game.server()->database(), {Global::deviceId, 0, type, id, volume, message}),
              0);
  }

  // The box opened by its button and its presents fetched again through the tabs.
  void OpenAndRefresh() {
    ASSERT_TRUE(game.TapObject("UI Root/PresentButton"));
    game.Step(30);
    ASSERT_TRUE(game.TapObject(*box->recordTabSprite->gameObject()));
    ASSERT_TRUE(game.StepUntilNetworkQuiet());
    ASSERT_TRUE(game.TapObject(*box->giftTabSprite->gameObject()));
    ASSERT_TRUE(game.StepUntilNetworkQuiet());
  }

  GiftIndex* RowWithVolume(int32_t volume) {
    for (const auto& row : box->indexList) {
      if (row && row->elementVolume == volume) return row.get();
    }
    return nullptr;
  }

  testsupport::GameRun game;
  SaveData* save = nullptr;
  GiftWinodw* box = nullptr;
};

TEST_F(PresentBoxScene, APresentIsTakenOnceAndAHostileOneStaysOnTheServer) {
  ASSERT_EQ(box->indexList.size(), 1u) << "a new player finds the welcome present";
  EXPECT_TRUE(box->newLabel->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt(GiftWinodw::PresentIconActiveKey, 0), 1);
  Send(21, 0, 30, "イベント参加のお礼です");
  Send(34, 0, -100, "hostile");
  Send(31, 3, 400, "stages");
  ASSERT_NO_FATAL_FAILURE(OpenAndRefresh());
  ASSERT_EQ(box->indexList.size(), 4u);
  EXPECT_EQ(box->indexList[1]->transform().localPosition().y,
            box->indexOriginal->transform().localPosition().y - GiftWinodw::indexHeight);

  GiftIndex* gift = RowWithVolume(30);
  ASSERT_NE(gift, nullptr);
  for (int32_t hostile : {-100, 400}) {
    GiftIndex* row = RowWithVolume(hostile);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getButton) << "an unsupported present has no get button";
  }

  // Two taps on the get button before the reply: one take, one grant.
  const int32_t diamonds = save->data.diamondPoint;
  ASSERT_TRUE(game.TapObject(*gift->getButton));
  if (gift->getButton) game.TapObject(*gift->getButton);
  ASSERT_TRUE(game.StepUntil([&] { return gift->getFlag; }));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  EXPECT_EQ(save->data.diamondPoint, diamonds + 30);

  // The same present asked for again: the server refuses and nothing more is granted.
  gift->getFlag = false;
  gift->GetGift();
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  EXPECT_EQ(save->data.diamondPoint, diamonds + 30);

  // A hostile present tried anyway is not sent; it still waits on the server.
  GiftIndex* hostile = RowWithVolume(-100);
  hostile->GetGift();
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  EXPECT_EQ(save->data.diamondPoint, diamonds + 30);
  ASSERT_NO_FATAL_FAILURE(OpenAndRefresh());
  EXPECT_NE(RowWithVolume(-100), nullptr);
  EXPECT_EQ(RowWithVolume(30), nullptr) << "a taken present leaves the list";
  ASSERT_TRUE(game.TapObject(*box->recordTabSprite->gameObject()));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  ASSERT_EQ(box->indexHistoryList.size(), 1u);
  EXPECT_TRUE(box->indexHistoryList.front()->getFlag);
}

}  // namespace
