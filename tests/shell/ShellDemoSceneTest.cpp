/*
 * Runs the shell demo once from start to end and judges it by its result and its log: two scene
 * changes that finish on the title, one popup, and the fades in between.
 */
#include "shell/ShellDemoScene.h"

#include <gtest/gtest.h>

#include "shell/LocalizationCustom.h"
#include "tests/support/EngineTest.h"

namespace {

class ShellDemoSceneTest : public testsupport::EngineTest {};

TEST_F(ShellDemoSceneTest, ChangesSceneThereAndBackWithFadesPopupAndLanguageInTheLog) {
  const shell::ShellDemoScene::Result result = shell::ShellDemoScene::Run(480);
  EXPECT_EQ(result.sceneChanges, 2);
  EXPECT_EQ(result.popupsOpened, 1);
  EXPECT_EQ(result.activeScene, shell::ShellDemoScene::kTitleScene);
  // The language follows the device's country (the shipped device profile's).
  EXPECT_TRUE(log.Contains("language of slot 0 is " + result.language)) << log.Joined();
  EXPECT_EQ(log.Count(engine::LogType::Log, "SceneManager2: fade out to \"ShellDemoCage\""), 1);
  EXPECT_EQ(log.Count(engine::LogType::Log, "SceneManager2: fade out to \"ShellDemoTitle\""), 1);
  // One more than the two fade-outs counted above, so a fade-in also completes that belongs to
  // neither of those changes.
  EXPECT_EQ(log.Count(engine::LogType::Log, "SceneManager2: fade in done"), 3);
  EXPECT_TRUE(log.Contains("ShellDemo: the notice is open: \"" +
                           LocalizationCustom::Get("621", LocalizationCustom::LocalizeType::Normal) + "\""));
  // The demo must run without warnings or errors; a failure prints the whole log to show which
  // message came.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0) << log.Joined();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Joined();
}

}  // namespace
