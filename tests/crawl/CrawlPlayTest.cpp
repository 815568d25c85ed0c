// The crawl of a stage: in play, as the map's play button opens it, and the results of a game over
// and of a clear (reached through the stage's own debug switches, which end the stage at once or
// leave it no goal, so that the next swap clears it; what the crawl checks there it does by touch).
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/Camera.h"
#include "map/StageIcon.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "shell/MessageWindow.h"
#include "tests/crawl/Crawler.h"
#include "tests/support/LoginBonusClose.h"
#include "tests/support/StagePlay.h"
#include "tween/Tween.h"

namespace {

// From the map: the stage's icon (the current stage's when none), then the ready window's play
// button, as a player taps.
bool PlayTheStage(testsupport::GameRun& game, const StageIcon* stage = nullptr) {
  StageSelectManager* select = StageMapManager::stageSelectManager.get();
  if (select == nullptr) return false;
  if (stage == nullptr) stage = select->targetStageIcon.get();
  const engine::GameObject* cameraObject = engine::GameObject::Find("MapCamera");
  const engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  if (camera == nullptr || stage == nullptr) return false;
  const engine::Vector3 icon = camera->WorldToScreenPoint(stage->transform().position());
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

// Takes the stage in play's goals away by the debug switch, then plays until the result's end
// buttons stand.
bool ClearTheStage(testsupport::GameRun& game) {
  engine::GameObject* manager = engine::GameObject::Find("StageModeManager");
  if (manager == nullptr) return false;
  manager->SendMessage("ClearForcing");
  return testsupport::PlayUntil(
      game,
      [](StageModeManager&) { return engine::GameObject::Find("UI Root/ResultWindow/Window/BackButton") != nullptr; },
      3600);
}

bool ReachAStage(testsupport::GameRun& game) {
  return game.RunUntilScene("Title") && game.EnterFromTitle("StageSelect000") &&
         testsupport::CloseLoginBonusBoards(game) && PlayTheStage(game);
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

// The first stage's clear, and after a restart its clear again (the map's current stage is the
// next one by then).
TEST(CrawlStageClear, EveryButtonOfTheResultOfAClear) {
  crawl::Crawler crawler("StageClear", [](testsupport::GameRun& game, bool fresh) {
    if (!game.RunUntilScene("Title") || !game.EnterFromTitle("StageSelect000") ||
        !testsupport::CloseLoginBonusBoards(game))
      return false;
    const auto* map = engine::FindObjectOfType<StageMapManager>();
    const StageIcon* first = fresh || !map || !map->stageIconManager ? nullptr : map->stageIconManager->Slot(0);
    return PlayTheStage(game, first) && ClearTheStage(game) && game.RunUntilSceneSettled();
  });
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

}  // namespace
