#include <gtest/gtest.h>

#include "cage/CatManager.h"
#include "device/PurchaseService.h"
#include "map/StageIcon.h"
#include "map/WorldManager.h"
#include "shell/LocalizationCustom.h"
#include "shell/TouchMessage.h"
#include "toolkit/device/Global.h"
#include "tests/map/MapSceneFixture.h"
#include "tween/Tween.h"

namespace {

using maptest::MapSceneTest;
using PlayLock = MapSceneTest;

TEST_F(PlayLock, EachGateCoversItsRangeAndNeedsItsStarsInSinglePrecision) {
  Start();
  struct Case {
    int32_t gate, first, count, need;
  };
  for (const Case c : {Case{35, 1, 34, 81}, Case{60, 35, 25, 60}, Case{75, 60, 15, 36}, Case{90, 75, 15, 36}}) {
    save->data.playLockStage = c.gate;
    EXPECT_EQ(save->CheckPlayLockStageMinNum(), c.first) << c.gate;
    EXPECT_EQ(save->CheckPlayLockStageMaxNum(), c.count) << c.gate;
    EXPECT_EQ(save->CalcNeedPlayLockStageStarNum(), c.need) << c.gate;
  }
  struct Stroke {
    int32_t unlocked, target;
  };
  for (const Stroke s : {Stroke{0, 100}, Stroke{30, 1200000}, Stroke{31, 1250000}, Stroke{33, 1350000}}) {
    EXPECT_EQ(StageSelectManager::StrokeTarget(s.unlocked), s.target) << s.unlocked;
  }
}

TEST_F(PlayLock, TheStoreUnlockBuysTheGateInTheStoreAndOpensIt) {
  OpenMap();
  // A store purchase is set up only for a player the server knows: wait for the start-up's reply.
  ASSERT_TRUE(StepUntilAnswered([] { return !Global::deviceId.empty(); }));
  Played(35, 1);  // far too few stars
  OpenOn(35);
  TapStage(35);
  ASSERT_TRUE(save->playLockFlag);
  TapOnUi(*select().playLock->GetComponentInChildren<TouchMessage>()->gameObject());
  ASSERT_TRUE(StepUntil([&] { return select().playLockWindow->window->activeInHierarchy(); }, 60));
  Step(30);
  TapOnUi(*select().buyLockStageButton);
  ASSERT_TRUE(
      StepUntilAnswered([] { return device::PurchaseService::ConfirmPurchaseSheet(); }));  // on the phone's sheet
  // The store's purchase goes through the app-wide listener, which grants the gate.
  ASSERT_TRUE(StepUntilAnswered([&] { return save->data.playLockStage == 60; }));
}

TEST_F(PlayLock, TheFirstGateRefusesTooFewStarsThenOpensByStarsLogsAndSaves) {
  OpenMap();
  Played(34, 2);  // 68 of the 81 stars stages 1-34 need
  OpenOn(34);
  TapStage(34);
  EXPECT_FALSE(select().playLock->activeSelf());  // stage 34 lies before the gate
  select().readyWindow->Close();
  ASSERT_TRUE(StepUntil([&] { return !ReadyWindowOpen() && !StageSelectManager::ReadyActive; }, 120));

  Played(35, 2);
  OpenOn(35);
  TapStage(35);
  ASSERT_TRUE(select().playLock->activeSelf());
  EXPECT_TRUE(save->playLockFlag);
  EXPECT_NEAR(save->data.playLockTimer, 86400, 1);  // the lock time starts with the first look
  TapOnUi(*select().playLock->GetComponentInChildren<TouchMessage>()->gameObject());
  ASSERT_TRUE(StepUntil([&] { return select().playLockWindow->window->activeInHierarchy(); }, 60));
  Step(30);
  EXPECT_EQ(select().unlockStarLabel->text(), "68/81");
  EXPECT_EQ(select().unlockTimeLabel->text().substr(0, 3), "23:");  // a few frames have gone
  EXPECT_EQ(select().unlockStarTitleLabel->text().find("1～34") != std::string::npos, true);

  select().StageUnlockStarButton();
  EXPECT_EQ(save->data.playLockStage, 35);
  EXPECT_EQ(select().playLockTextWindow->text(),
            LocalizationCustom::Get("420", LocalizationCustom::LocalizeType::Normal));
  select().StageUnlockTimeButton();  // time still running
  EXPECT_EQ(select().playLockTextWindow->text(),
            LocalizationCustom::Get("634", LocalizationCustom::LocalizeType::Normal));

  save->data.stageStars.assign(34, 3);
  save->data.stageStars.push_back(0);
  select().totalStarNum = save->CalcPlayLockStageStarNum();
  select().StageUnlockStarButton();
  EXPECT_EQ(save->data.playLockStage, 60);
  EXPECT_FLOAT_EQ(save->data.playLockTimer, -1);
  ASSERT_TRUE(StepUntilAnswered([&] { return !ActionLogs().empty(); }));
  const auto log = ActionLogs().back();
  EXPECT_EQ(log.Field("action_category"), "9");
  EXPECT_EQ(log.Field("action_state01"), "35");
  EXPECT_EQ(log.Field("action_state02"), "2");
  ASSERT_TRUE(StepUntil([&] { return !select().playLockWindow->window->activeInHierarchy(); }, 60));
  EXPECT_FALSE(select().playLock->activeSelf());
  EXPECT_FALSE(save->playUnlockFlag);

  // Within the same visit the next gate's time is not started: its time option refuses.
  select().StageUnlockTimeButton();
  EXPECT_EQ(save->data.playLockStage, 60);
  Restart();
  EXPECT_EQ(save->data.playLockStage, 60);
}

TEST_F(PlayLock, DiamondsReservedForBoostersCannotOpenAGate) {
  OpenMap();
  Played(35, 1);
  save->data.diamondPoint = 12;
  save->data.bombPoint = 0;
  OpenOn(35);
  TapStage(35);
  TapOnUi(*Slot(&StageSelectManager::bombBlock).gameObject());
  ASSERT_GT(select().header->diamondDummy, 2);  // 12 less the reserve is below the price of 10
  select().StageUnlockDiamondButton();
  EXPECT_EQ(save->data.diamondPoint, 12);
  EXPECT_EQ(save->data.playLockStage, 35);
  MessageWindow& check = *select().buyCheckWindow->messageWindow;
  EXPECT_TRUE(check.openFlag());

  ASSERT_TRUE(StepUntil([&] { return !tween::Tween::IsTweening(check.window.get()); }, 120));
  TapOnUi(*check.window->FindChild("Close"));  // the message takes every tap until it is closed
  ASSERT_TRUE(StepUntil([&] { return !check.window->activeInHierarchy(); }, 120));
  TapOnUi(*Slot(&StageSelectManager::bombBlock).gameObject());  // freed again
  save->data.diamondPoint = 10;
  select().StageUnlockDiamondButton();
  EXPECT_EQ(save->data.diamondPoint, 0);  // exactly the price
  EXPECT_EQ(save->data.playLockStage, 60);
}

}  // namespace
