// The race entry panel of the cage's dress-up view: the races left today, the play button's
// answer by the counts at the tap, the chosen difficulty handed to the race, and the ranking
// half that never has an event.

#include <gtest/gtest.h>

#include "cage/CageManager.h"
#include "engine/SceneManager.h"
#include "shell/ScenePrefab.h"
#include "minigames/RaceModeManager.h"
#include "online/EventWindowPrefab.h"
#include "online/RaceRankingManager.h"
#include "playerdata/DiamondShop.h"
#include "tests/support/EngineTest.h"

namespace {

class RaceEntry : public testsupport::EngineTest {
 protected:
  ~RaceEntry() override { CageManager::DressUpScene = false; }

  // The cage scene with the panel, in the dress-up view or not.
  RaceRankingManager* LoadCage(bool dressUp) {
    CageManager::DressUpScene = dressUp;
    engine::SceneManager::Register("Cage", [this] {
      engine::GameObject* root = engine::GameObject::Create("UI Root");
      race = online::PlaceEventWindow<RaceRankingManager>("RaceRankingManager", root, nullptr, nullptr, "");
      engine::GameObject* play = race->playEventButtonCollider->gameObject();
      race->playBackGround = play->GetComponent<ui::Sprite>();
      race->labelRastNumber = shell::MakeLabel("RestNumber", play, {}, 16);
      race->labelRastNumber->SetText("RACE");
      race->raceBaloon = shell::Place("RaceBaloon", root, {});
      race->raceRedy = shell::MakePopup("RaceRedy", root, {}, "window", 300, 300);
      race->raceDaily = shell::MakePopup("RaceDaily", root, {}, "window", 300, 300);
    });
    engine::SceneManager::LoadScene("Cage");
    Step(2);
    return race;
  }

  RaceRankingManager* race = nullptr;
};

TEST_F(RaceEntry, TheRacesLeftTodayChooseTheLabelAndWhatPlayOpens) {
  DiamondShop::RaceDaily.Set(3);
  LoadCage(true);
  EXPECT_EQ(race->labelRastNumber->text(), "本日\nあと3回");
  race->SetEventData();
  EXPECT_TRUE(race->raceRedy->openFlag());
  EXPECT_FALSE(race->raceDaily->openFlag());

  DiamondShop::RaceDaily.Set(0);  // every day starts used up
  LoadCage(true);
  EXPECT_EQ(race->labelRastNumber->text(), "RACE");
  EXPECT_EQ(race->playBackGround->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(race->raceBaloon->activeSelf());
  race->SetEventData();
  EXPECT_TRUE(race->raceDaily->openFlag());
}

TEST_F(RaceEntry, OutsideTheDressUpViewThePanelDoesNothingAtItsStart) {
  LoadCage(false);
  EXPECT_EQ(race->labelRastNumber->text(), "RACE");
  EXPECT_EQ(race->tabMode, EventWindow::TabMode::Max);
}

TEST_F(RaceEntry, TheDifficultyIsHandedToTheRaceAndTheRankingHalfHasNoEvent) {
  LoadCage(true);
  race->PlayRace("Normal");
  EXPECT_EQ(RaceModeManager::difficult, 2);
  race->PlayRace("Expert");
  EXPECT_EQ(RaceModeManager::difficult, 2);
  race->PlayRace("Hard");
  EXPECT_EQ(RaceModeManager::difficult, 3);
  race->SwitchTab("Gift");
  EXPECT_EQ(race->messageText->text(), "Network error");
  EXPECT_FALSE(race->touchFillter->activeSelf());
  race->SetRankingThisWeek();
  EXPECT_FALSE(race->touchFlag);
  EXPECT_EQ(RaceRankingManager::EventId, -1);
}

}  // namespace
