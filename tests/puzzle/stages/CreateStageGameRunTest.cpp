// The stage editor in the whole game: reached from the map's button, a stage painted and
// written by taps, its test play in the stage scene, and the stored stage still there after the
// app is killed and started again.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "puzzle/stages/CreateBlockManager.h"
#include "puzzle/stages/CreateStageModeManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"

namespace {

class CreateStageGameRun : public ::testing::Test {
 protected:
  void ToEditor() {
    ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game));
    game.Step(30);
    ASSERT_TRUE(game.TapObject("CreateStageButton"));
    ASSERT_TRUE(game.RunUntilScene("CreateStage"));
    ASSERT_TRUE(game.RunUntilSceneSettled());
  }
  static CreateStageModeManager& editor() { return *engine::FindObjectOfType<CreateStageModeManager>(); }

  testsupport::GameRun game;
};

TEST_F(CreateStageGameRun, AStagePaintedFromTheMapIsTestPlayedAndKeptAcrossARestart) {
  ASSERT_TRUE(game.Start());
  ToEditor();
  ASSERT_TRUE(game.TapObject("UI Root/Palette/Palette2"));
  game.Step(5);
  ASSERT_TRUE(game.TapObject("Bubble5_4"));
  game.Step(5);
  ASSERT_TRUE(game.TapObject("UI Root/Top/RestTouchButton"));
  game.Step(30);
  editor().inputRestTouchLabel->SetValue("25");
  ASSERT_TRUE(game.TapObject("UI Root/InputRestTouchWindow/Panel/OkButton"));
  game.Step(30);
  ASSERT_TRUE(game.TapObject("UI Root/Bottom/ExportButton"));
  EXPECT_TRUE(editor().tryMessageWindow->openFlag());
  game.Step(30);
  ASSERT_TRUE(game.TapObject("UI Root/TryMessageWindow/Panel/TryButton"));
  ASSERT_TRUE(game.RunUntilScene("Stage"));
  ASSERT_TRUE(game.StepUntil([] { return engine::FindObjectOfType<StageModeManager>() != nullptr; }));
  game.Step(5);
  StageModeManager& stage = *engine::FindObjectOfType<StageModeManager>();
  EXPECT_TRUE(StageModeManager::TryFlag);
  EXPECT_EQ(stage.restTouch(), 25);
  EXPECT_EQ(stage.blockManager->plateTotal, 1);

  ASSERT_TRUE(game.Restart());
  ToEditor();
  const CreateBlock* cell = editor().blockManager->Cell(5, 4);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->blockmode, 2);
  EXPECT_EQ(editor().restTouch(), 25.0f);
}

}  // namespace
