// A new player back in the cage after a first stage, by taps alone: the header's house button on
// the map leads there, and the first-play tutorial's care half (the bowl, then each dropping it
// points at) can be finished where the pointer shows it.

#include <gtest/gtest.h>

#include <string>

#include "cage/BowlManager.h"
#include "cage/CageManager.h"
#include "cage/DustManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Camera.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "shell/Header.h"
#include "shell/MessageWindow.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"
#include "tween/Tween.h"
#include "ui/Button.h"

namespace {

// The scripted player through the cage's welcome and stage 1, then the player's own hands on
// the map once the network is quiet.
struct AfterTheFirstStage {
  AfterTheFirstStage() : game(FirstStageOnly()) {}
  static testsupport::GameRun::Options FirstStageOnly() {
    testsupport::GameRun::Options options;
    options.autoplay = true;
    options.autoplayStages = 1;
    return options;
  }
  bool Start() {
    if (!game.Start()) return false;
    game.session().report = [this](const std::string& line) {
      done = done || line == "map: stages 1 to 1 have results";
    };
    if (!game.StepUntil([this] { return done; }, 9000)) return false;
    game.session().StopAutoplay();
    return game.StepUntilNetworkQuiet();
  }
  testsupport::GameRun game;
  bool done = false;
};

engine::Vector2 CageScreenPoint(const CageManager& cage, const engine::GameObject& object) {
  const engine::Vector3 at = cage.catCamera->WorldToScreenPoint(object.transform().position());
  return {at.x, at.y};
}

// Closes a notice of the cage that stands over the tutorial (the dress-up notice a level-up brings)
// by its first shown button; false when none stands.
bool CloseACageNotice(testsupport::GameRun& game, CageManager& cage) {
  for (auto& notice : cage.messageWindowList) {
    if (!notice || !notice->GetWindowActiveInHierarchy() || tween::Tween::IsTweening(notice->window.get())) continue;
    for (ui::Button* button : notice->window->GetComponentsInChildren<ui::Button>()) {
      if (button->gameObject()->activeInHierarchy() && game.TapObject(*button->gameObject())) return true;
    }
  }
  return false;
}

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
  using Finger = CageManager::FingerIndex;
  AfterTheFirstStage run;
  testsupport::GameRun& game = run.game;
  ASSERT_TRUE(run.Start()) << game.ActiveScene();
  game.Key(engine::KeyCode::Escape);
  ASSERT_TRUE(game.RunUntilScene("Cage")) << game.ActiveScene();
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));
  ASSERT_FALSE(CageManager::CatTutorialFlag());
  int droppingTaps = 0;
  for (int tries = 0; tries < 30 && !CageManager::CatTutorialFlag(); ++tries) {
    game.Step(40);
    CageManager& cage = *engine::FindObjectOfType<CageManager>();
    if (CloseACageNotice(game, cage)) continue;
    if (cage.fingerIndex == static_cast<int32_t>(Finger::ClickBowl) && cage.bowl) {
      game.Tap(CageScreenPoint(cage, *cage.bowl->gameObject()));
    } else if (cage.fingerIndex == static_cast<int32_t>(Finger::ClickDust) && cage.CheckActiveDust() != nullptr) {
      game.Tap(CageScreenPoint(cage, *cage.CheckActiveDust()->gameObject()));
      ++droppingTaps;
    }
  }
  EXPECT_TRUE(CageManager::CatTutorialFlag()) << "step " << engine::FindObjectOfType<CageManager>()->fingerIndex
                                              << " after " << droppingTaps << " taps on droppings";
  EXPECT_GT(droppingTaps, 0);
}

}  // namespace
