// The hardware back key between the hub scenes and the title, and the mode-select screen, played
// through the whole game with the player's keys and taps.
#include <gtest/gtest.h>

#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "online/RankingManager.h"
#include "playerdata/SaveData.h"
#include "services/ads/VidoraButton.h"
#include "shell/AndroidBackButtonCustom.h"
#include "shell/ModeSelectManager.h"
#include "shell/SceneManager2.h"
#include "tests/support/GameRun.h"
#include "tween/Tween.h"

namespace {

// Each test gets a whole game that has started and rests on the title. A fatal failure here ends
// the test before its body runs, so the bodies can take the title for granted.
class BackKey : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    ASSERT_TRUE(game.RunUntilSceneSettled());
  }

  // Taps to start with the record's cage-start choice and waits in the scene it leads to.
  void StartFromTitle(bool cageStart, const char* expected) {
    // The choice is written before the tap because it decides where the tap leads: false goes to
    // StageSelect000, true to Cage.
    SaveData::LiveData()->cageStartFlag = cageStart;
    ASSERT_TRUE(game.TapObject("TouchToStart"));
    ASSERT_TRUE(game.RunUntilScene(expected));
    ASSERT_TRUE(game.RunUntilSceneSettled());
  }

  // The back key, a second after the last one (the key acts at most once a second).
  std::string Back() {
    // Sixty-one frames carry the game past the limit even when two calls follow each other
    // directly, so a key without effect was held by the condition under test and not by the limit.
    game.Step(61);
    game.Key(engine::KeyCode::Escape);
    game.RunUntilSceneSettled();
    return game.ActiveScene();
  }

  testsupport::GameRun game;
};

TEST_F(BackKey, LeavesTheMapForTheTitleOrTheCageUnlessARankingOrARewardedVideoShows) {
  StartFromTitle(false, "StageSelect000");
  // Each flag is raised alone and lowered before the next, which shows that either one is enough
  // to hold the key.
  for (bool* video : {&VidoraButton::VideoPlaying, &VidoraButton::AnimationFlag}) {
    *video = true;
    EXPECT_EQ(Back(), "StageSelect000") << "a rewarded video or its gauge holds the key";
    *video = false;
  }
  AndroidBackButtonCustom::NormalRankingFlag = true;
  EXPECT_EQ(Back(), "StageSelect000") << "the ranking window handles its own closing";
  AndroidBackButtonCustom::NormalRankingFlag = false;
  EXPECT_EQ(Back(), "Title");
  EXPECT_EQ(Back(), "Title") << "the title has no way back";

  StartFromTitle(false, "StageSelect000");
  // The key goes by the record at the moment it is pressed: the same map that led to the title
  // above now leads to the cage.
  SaveData::LiveData()->cageStartFlag = true;
  EXPECT_EQ(Back(), "Cage");
}

TEST_F(BackKey, LeavesTheCageForTheTitleOrTheMapButNotDuringAVisit) {
  StartFromTitle(true, "Cage");
  VisitManager::VisitMode = true;
  EXPECT_EQ(Back(), "Cage");
  VisitManager::VisitMode = false;
  // With the choice off, the cage is left for the map. With it on, the map leads to the cage and
  // the cage to the title.
  SaveData::LiveData()->cageStartFlag = false;
  EXPECT_EQ(Back(), "StageSelect000");
  SaveData::LiveData()->cageStartFlag = true;
  EXPECT_EQ(Back(), "Cage");
  EXPECT_EQ(Back(), "Title");
}

TEST_F(BackKey, TheModeSelectWindowOpensByItselfAndLeadsToTheMap) {
  SceneManager2::Load("ModeSelect");
  ASSERT_TRUE(game.RunUntilScene("ModeSelect"));
  auto* manager = engine::GameObject::Find("ModeSelectManager")->GetComponent<ModeSelectManager>();
  engine::GameObject* window = manager->window->gameObject();
  EXPECT_TRUE(game.StepUntil([&] { return window->activeSelf(); }, 30)) << "the menu opens by itself";
  // The taps below need a window at rest, so its opening tween is waited out first.
  ASSERT_TRUE(game.StepUntil([&] { return !tween::Tween::IsTweening(window); }, 120));
  ASSERT_TRUE(game.RunUntilSceneSettled());

  // Raised by hand so that finding it down afterwards proves the tap lowered it.
  RankingManager::stageSelectToRankingFlag = true;
  ASSERT_TRUE(game.TapObject("RankingButton"));
  EXPECT_FALSE(RankingManager::stageSelectToRankingFlag) << "the leaderboards lead back here";
  game.RunUntilSceneSettled();
  // The ranking tap may have left this scene. The stage button exists only here, so the scene is
  // loaded again in that case and its window given time to open.
  if (game.ActiveScene() != "ModeSelect") {
    SceneManager2::Load("ModeSelect");
    ASSERT_TRUE(game.RunUntilScene("ModeSelect"));
    ASSERT_TRUE(game.RunUntilSceneSettled());
    ASSERT_TRUE(game.StepUntil([] { return engine::GameObject::Find("StageButton") != nullptr; }, 120));
    game.Step(40);
  }
  ASSERT_TRUE(game.TapObject("StageButton"));
  EXPECT_TRUE(game.RunUntilScene("StageSelect000"));
}

}  // namespace
