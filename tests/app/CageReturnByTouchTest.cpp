// A new player back in the cage after a first stage, by taps alone: the header's house button on
// the map leads there, and the first-play tutorial's care half (the bowl, then each dropping it
// points at) can be finished where the pointer shows it.

#include <gtest/gtest.h>

#include <string>

#include "cage/CageManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "tests/support/FirstStage.h"
#include "tests/support/GameRun.h"
#include "tween/Tween.h"

namespace {

// The scripted player through the cage's welcome and stage 1, then the player's own hands on
// the map once the network is quiet.
struct AfterTheFirstStage {
  AfterTheFirstStage() : game(testsupport::FirstStageByScript()) {}
  bool Start() { return game.Start() && testsupport::PlayTheFirstStageByScript(game); }
  testsupport::GameRun game;
};

TEST(CageReturnByTouch, TheHeadersHouseButtonOnTheMapLeadsToTheCage) {
  AfterTheFirstStage run;
  testsupport::GameRun& game = run.game;
  ASSERT_TRUE(run.Start()) << game.ActiveScene();
  ASSERT_EQ(game.ActiveScene(), "StageSelect000");
  // The newly opened stage 2 bounces in and its ready window opens: the player closes it.
  StageSelectManager* select = StageMapManager::stageSelectManager.get();
  ASSERT_NE(select, nullptr);
  auto readyStands = [select] {
    const MessageWindow* ready = select->readyWindow.get();
    return ready && ready->window && ready->window->activeInHierarchy() &&
           !tween::Tween::IsTweening(ready->window.get());
  };
  ASSERT_TRUE(game.StepUntil(readyStands, 600));
  ASSERT_TRUE(game.TapObject(*select->readyWindow->window->FindChild("CloseButton")));
  ASSERT_TRUE(game.StepUntil([select] { return !select->readyWindow->GetWindowActiveInHierarchy(); }, 300));
  game.Step(30);
  Header* header = engine::FindObjectOfType<Header>();
  ASSERT_NE(header, nullptr);
  ASSERT_TRUE(header->sceneMoveButton && header->sceneMoveButton->activeInHierarchy());
  ASSERT_TRUE(game.TapObject(*header->sceneMoveButton));
  EXPECT_TRUE(game.RunUntilScene("Cage")) << game.ActiveScene();
}

TEST(CageReturnByTouch, TheCareHalfOfTheFirstPlayTutorialIsFinishedByTappingTheBowlAndTheDroppings) {
  AfterTheFirstStage run;
  testsupport::GameRun& game = run.game;
  ASSERT_TRUE(run.Start()) << game.ActiveScene();
  ASSERT_FALSE(CageManager::CatTutorialFlag());
  int droppingTaps = 0;
  EXPECT_TRUE(testsupport::FinishTheCareTutorial(game, &droppingTaps))
      << game.ActiveScene() << " step " << engine::FindObjectOfType<CageManager>()->fingerIndex << " after "
      << droppingTaps << " taps on droppings";
  EXPECT_GT(droppingTaps, 0);
}

}  // namespace
