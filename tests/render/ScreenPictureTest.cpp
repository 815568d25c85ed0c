// The whole game on the stand-in screen: the title, the map, the store over the map and a stage
// at its start, each drawn on a fixed seed's run and compared with its reference picture. The
// suite is one of the whole-game tests every landing runs, so a change of these screens shows
// here first; a deliberate one is accepted as tests/render/ReferencePicture.h says.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/Camera.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "playerdata/DiamondShop.h"
#include "puzzle/stages/StageAutoPlayer.h"
#include "puzzle/stages/StageModeManager.h"
#include "render/Canvas.h"
#include "render/SceneRenderer.h"
#include "shell/MessageWindow.h"
#include "shell/SceneManager2.h"
#include "tests/render/ReferencePicture.h"
#include "tests/support/GameRun.h"
#include "tests/support/LoginBonusClose.h"
#include "tests/support/WalkIn.h"
#include "tween/Tween.h"

namespace rendertest {

StageModeManager* PictureStage() {
  engine::GameObject* object = engine::GameObject::Find("StageModeManager");
  StageModeManager* stage = object != nullptr ? object->GetComponent<StageModeManager>() : nullptr;
  return stage != nullptr && stage->restTouchInit ? stage : nullptr;
}

bool PictureWindowStands(const MessageWindow* window) {
  return window != nullptr && window->GetWindowActiveInHierarchy() && !tween::Tween::IsTweening(window->window.get());
}

class ScreenPictureGameRun : public ::testing::Test {
 protected:
  ScreenPictureGameRun() : game(Seeded()), canvas(640, 1136) {}
  static testsupport::GameRun::Options Seeded() {
    testsupport::GameRun::Options options;
    options.seed = 11;
    return options;
  }
  const engine::Image& Screen() {
    render::SceneRenderer().Draw(canvas);
    return canvas.image();
  }

  testsupport::GameRun game;
  render::Canvas canvas;
};

TEST_F(ScreenPictureGameRun, TheTitleTheMapTheStoreAndAStageMatchTheirReferences) {
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  EXPECT_TRUE(MatchesReference(Screen(), "title"));

  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
  ASSERT_TRUE(testsupport::CloseLoginBonusBoards(game));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  ASSERT_TRUE(game.StepUntil([] { return StageMapManager::stageSelectManager != nullptr; }));
  StageSelectManager& select = *StageMapManager::stageSelectManager;
  // The map opens the current stage's ready window by itself; the picture is the map under it.
  game.StepUntil([&] { return PictureWindowStands(select.readyWindow.get()); }, 240);
  EXPECT_TRUE(MatchesReference(Screen(), "map"));

  ASSERT_TRUE(game.TapObject("DiamondBuyButton"));
  engine::GameObject* holder = engine::GameObject::Find("UI Root/DiamondShop");
  ASSERT_NE(holder, nullptr);
  DiamondShop* store = holder->GetComponent<DiamondShop>();
  ASSERT_TRUE(game.StepUntil([&] { return store->messageWindow->openFlag(); }, 600));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  game.Step(40);
  EXPECT_TRUE(MatchesReference(Screen(), "store"));

  SceneManager2::Load("StageSelect000");
  ASSERT_TRUE(game.RunUntilScene("StageSelect000"));
  ASSERT_TRUE(game.RunUntilSceneSettled());
  ASSERT_TRUE(game.StepUntil([] { return StageMapManager::stageSelectManager != nullptr; }));
  StageSelectManager& again = *StageMapManager::stageSelectManager;
  if (!game.StepUntil([&] { return PictureWindowStands(again.readyWindow.get()); }, 240)) {
    ASSERT_TRUE(game.StepUntil([&] { return again.targetStageIcon.get() != nullptr; }));
    const engine::Camera* camera = engine::GameObject::Find("MapCamera")->GetComponent<engine::Camera>();
    game.Tap(camera->WorldToScreenPoint(again.targetStageIcon->transform().position()).xy());
    ASSERT_TRUE(game.StepUntil([&] { return PictureWindowStands(again.readyWindow.get()); }, 600));
  }
  ASSERT_TRUE(game.TapObject(*again.playButton));
  ASSERT_TRUE(game.RunUntilScene("Stage", 900));
  ASSERT_TRUE(
      game.StepUntil([] { return PictureStage() != nullptr && StageAutoPlayer::WaitsForMove(*PictureStage()); }));
  game.Step(30);
  EXPECT_TRUE(MatchesReference(Screen(), "stage"));
}

}  // namespace rendertest
