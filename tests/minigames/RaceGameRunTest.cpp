// The whole game: from the cage's dress-up view the race entry starts an easy race, the first-time
// help is read, the player runs it by pressing the race button to its result, and the best time
// and the day's count stay.
#include <gtest/gtest.h>

#include "cage/CageManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "minigames/RaceModeManager.h"
#include "minigames/RootHumSter.h"
#include "minigames/RunSpeed.h"
#include "online/RaceRankingManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/MessageWindow.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"

namespace {

using Mode = RaceModeManager::Mode;

TEST(RaceGameRun, ARaceStartedFromTheDressUpViewIsRunByPressesToItsResultAndBestTime) {
  struct Reset {
    ~Reset() {
      RaceModeManager::ResetStatics();
      CageManager::DressUpScene = false;
      DiamondShop::RaceButtonActive = false;
    }
  } reset;
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  engine::Prefs::SetInt("CatTutorialFlagKey", 1);
  engine::Prefs::SetInt("HelpFlagKey", 1);
  engine::Prefs::SetInt("DressHelpFlagKey", 1);  // the dress-up help of a first visit has been read
  DiamondShop::RaceButtonActive = true;
  CageManager::DressUpScene = true;
  ASSERT_TRUE(testsupport::EnterCageAfterWelcome(game));

  ASSERT_TRUE(game.TapObject("UI Root/RaceButton"));
  auto* entry = engine::FindObjectOfType<RaceRankingManager>();
  ASSERT_NE(entry, nullptr);
  game.Step(30);
  ASSERT_TRUE(entry->eventWindow->openFlag());
  ASSERT_TRUE(game.TapObject(*entry->playEventButtonCollider->gameObject()));
  game.Step(30);
  ASSERT_TRUE(entry->raceRedy->openFlag());
  ASSERT_TRUE(game.TapObject(*entry->raceRedy->window->FindChild("EasyButton")));
  ASSERT_TRUE(game.RunUntilScene("Race"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  EXPECT_EQ(RaceModeManager::difficult, 1);
  SaveData* save = SaveData::instance.get();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->data.raceDaily, 1);

  // The first race opens the help; its last page starts the countdown. Until then only the help
  // takes taps: the item and pause buttons under it open nothing.
  RaceModeManager* race = RaceModeManager::instance.get();
  ASSERT_NE(race, nullptr);
  engine::GameObject* stopObject = engine::GameObject::Find("UI Root/StopWindow");
  MessageWindow* stopWindow = stopObject ? stopObject->GetComponent<MessageWindow>() : nullptr;
  ASSERT_NE(stopWindow, nullptr);
  const auto tapsUnderTheHelpOpenNothing = [&](const char* step) {
    for (const char* under : {"UI Root/StaminaItemButton", "UI Root/SpeedItemButton", "UI Root/StopButton"}) {
      ASSERT_TRUE(game.TapObject(under));
      game.Step(30);
      EXPECT_FALSE(race->itemWindow->openFlag()) << under << " " << step;
      EXPECT_FALSE(stopWindow->openFlag()) << under << " " << step;
      EXPECT_EQ(RaceModeManager::CurrentMode, Mode::Tutorial) << under << " " << step;
    }
  };
  ASSERT_EQ(RaceModeManager::CurrentMode, Mode::Tutorial);
  game.Step(30);
  tapsUnderTheHelpOpenNothing("on the first window");
  ASSERT_TRUE(game.TapObject("UI Root/RaceTutorial/FirstWindow/Panel/StartButton"));
  for (int page = 0; page < 4; ++page) {
    game.Step(10);
    if (page == 1) tapsUnderTheHelpOpenNothing("on a help page");
    ASSERT_TRUE(game.TapObject("UI Root/RaceTutorial/HelpWindow/NextButton")) << page;
  }
  EXPECT_EQ(engine::Prefs::GetInt(RaceModeManager::RaceTutorialKey), 1);
  ASSERT_TRUE(game.StepUntil([] { return RaceModeManager::CurrentMode == Mode::Go; }, 240));
  ASSERT_TRUE(game.TapObject("UI Root/TapPoint"));  // the start dash
  ASSERT_TRUE(game.StepUntil([] { return RaceModeManager::CurrentMode == Mode::Run; }, 120));

  // Press at the hurdle's bubble, at the food pile, to help an exhausted hamster up, and to dash
  // while more than half the stamina is left.
  RootHumSter& player = *race->playerHamster;
  int presses = 0;
  const bool ended = game.StepUntil(
      [&] {
        if (RaceModeManager::CurrentMode != Mode::Run) return true;
        const bool bubble = player.hukidashi->openFlag();
        const bool dash = player.staminaCurrent > player.staminaMAX * 0.5f && player.runspeed->timer > 0.5f;
        if (!player.goleFlag && (bubble || player.Eating() || player.Exhausted() || dash)) {
          game.TapObject("UI Root/TapPoint");
          ++presses;
        }
        return false;
      },
      4000);
  ASSERT_TRUE(ended);
  EXPECT_GT(presses, 20);
  EXPECT_FALSE(player.missFlag);
  ASSERT_EQ(RaceModeManager::CurrentMode, Mode::Result);
  ASSERT_GE(player.ranking, 1);
  game.Step(30);
  EXPECT_TRUE(race->resultWindow->openFlag());
  const std::vector<std::string> points = {"15", "8", "3", "1"};
  EXPECT_EQ(race->getPointLabel->text(), "+" + points[static_cast<size_t>(player.ranking - 1)]);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(RaceModeManager::NewRecordKry), race->scoreTime);
  EXPECT_EQ(race->timeLabel->text(), RaceModeManager::TimeText(race->scoreTime));

  RaceRankingManager::SaveSuccess = true;
  ASSERT_TRUE(game.TapObject("UI Root/ResultWindow/Panel/OkButton"));
  EXPECT_FALSE(RaceRankingManager::SaveSuccess) << "the place's points reached the entry window";
  ASSERT_TRUE(game.RunUntilScene("Cage"));
  EXPECT_EQ(save->data.raceDaily, 1);
}

}  // namespace
