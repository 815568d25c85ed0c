// The whole game with the scripted player: from the title to the map, the first stage's icon,
// its ready window and the play button, whose heart leads on to the stage.

#include <gtest/gtest.h>

#include "engine/World.h"
#include "map/StageIcon.h"
#include "map/StageMapManager.h"
#include "map/StageSelectManager.h"
#include "playerdata/SaveData.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"

namespace {

TEST(MapGameRun, TheScriptedPlayerGoesFromTheTitleThroughTheReadyWindowToTheStage) {
  testsupport::GameRun::Options options;
  options.autoplay = true;
  testsupport::GameRun game(options);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(testsupport::EnterMapAsNewPlayer(game)) << game.ActiveScene();
  ASSERT_TRUE(
      game.StepUntil([] { return StageMapManager::stageSelectManager && StageSelectManager::ReadyActive; }, 600));
  StageSelectManager& select = *StageMapManager::stageSelectManager;
  EXPECT_EQ(select.stageNumLabel->text(), "STAGE:1");
  // The plain stages' frames come from the common atlas of the app manager's atlas list.
  int framed = 0;
  for (const StageIcon* icon : engine::FindObjectsOfType<StageIcon>()) {
    if (icon->catFlag || !icon->sprite) continue;
    EXPECT_EQ(icon->sprite->atlas().name(), "CommonAtlas") << icon->stageIndex;
    ++framed;
  }
  EXPECT_GT(framed, 0);
  const int32_t lives = SaveData::instance->data.chancePoint;
  // The play button's heart flies and then asks for the stage.
  ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene() == "Stage" || game.log.Contains("\"Stage\""); }, 600));
  EXPECT_EQ(SaveData::instance->data.chancePoint, lives);  // the stage, not the map, spends the life
}

}  // namespace
