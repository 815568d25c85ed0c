// The crawl of a stage: in play, as the map's play button opens it, and the result of a game over
// (reached through the stage's own debug switch, which ends the stage at once; what the crawl
// checks there it does by touch).
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/Camera.h"
#include "map/StageIcon.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "shell/MessageWindow.h"
#include "tests/crawl/Crawler.h"
#include "tests/support/LoginBonusClose.h"
#include "tween/Tween.h"

namespace {

// From the map: the current stage's icon, then the ready window's play button, as a player taps.
bool PlayTheCurrentStage(testsupport::GameRun& game) {
  StageSelectManager* select = StageMapManager::stageSelectManager.get();
  if (select == nullptr || !select->targetStageIcon) return false;
  const engine::GameObject* cameraObject = engine::GameObject::Find("MapCamera");
  const engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  if (camera == nullptr) return false;
  const engine::Vector3 icon = camera->WorldToScreenPoint(select->targetStageIcon->transform().position());
  game.Tap({icon.x, icon.y});
  const auto ready = [select] {
    const MessageWindow* window = select->readyWindow.get();
    return window && window->window && window->window->activeInHierarchy() &&
           !tween::Tween::IsTweening(window->window.get());
  };
  if (!game.StepUntil(ready, 600) || !select->playButton || !game.TapObject(*select->playButton)) return false;
  return game.RunUntilScene("Stage") && game.RunUntilSceneSettled();
}

// Ends the stage in play by the debug switch of that name and waits for the window it leads to.
bool EndTheStage(testsupport::GameRun& game, const char* forcing, const char* window) {
  engine::GameObject* manager = engine::GameObject::Find("StageModeManager");
  if (manager == nullptr) return false;
  manager->SendMessage(forcing);
  return game.StepUntil([window] { return engine::GameObject::Find(window) != nullptr; }, 3600);
}

bool ReachAStage(testsupport::GameRun& game) {
  return game.RunUntilScene("Title") && game.EnterFromTitle("StageSelect000") &&
         testsupport::CloseLoginBonusBoards(game) && PlayTheCurrentStage(game);
}

TEST(CrawlStage, EveryButtonAndWindowOfAStageInPlay) {
  crawl::Crawler crawler("Stage", [](testsupport::GameRun& game, bool) { return ReachAStage(game); });
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

TEST(CrawlGameOver, EveryButtonOfTheResultOfAGameOver) {
  crawl::Crawler crawler("GameOver", [](testsupport::GameRun& game, bool) {
    if (!ReachAStage(game) || !EndTheStage(game, "GameOverForcing", "UI Root/ItemGetWindow/Panel/CloseButton"))
      return false;
    game.Step(40);  // the window's opening
    // The items a game over hands out come first; the result stands behind them.
    return game.TapObject("UI Root/ItemGetWindow/Panel/CloseButton") &&
           game.StepUntil([] { return engine::GameObject::Find("UI Root/ResultWindow/Window/RetryButton") != nullptr; },
                          600);
  });
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

}  // namespace
