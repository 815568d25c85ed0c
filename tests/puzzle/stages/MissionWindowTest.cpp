// The goal window at a stage's start: its lines, the first play of a lesson stage, its closing.

#include <gtest/gtest.h>

#include "map/WorldManager.h"
#include "puzzle/stages/MissionWindow.h"
#include "puzzle/stages/TimeGauge.h"
#include "shell/LocalizationCustom.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

// Stage 9 (no lesson) has a score goal and a time limit; stage 3 has a lesson.
std::vector<StageRow> Stages() {
  std::vector<StageRow> rows(9, StageRow{});
  rows[2].scoreGoal = 1000;
  rows[8] = StageRow{.colors = 5, .moves = 0, .scoreGoal = 5000, .star1 = 6000, .star2 = 9000, .time = 60};
  return rows;
}

class MissionWindowTest : public StageSceneTest {
 protected:
  void SetUp() override { StartApp(Stages()); }
  MissionWindow& goals() { return *stage().missionWindow->GetComponent<MissionWindow>(); }
  static std::string Text(const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
};

TEST_F(MissionWindowTest, TheGoalsShowOneLineEachTheTimeInRedAndCloseAfterTwoSeconds) {
  EnterStage(9);
  MessageWindow& window = *goals().window;
  EXPECT_EQ(window.textMesh->text(), Text("373") + "\n[FF0000]" + Text("374"));
  ASSERT_TRUE(StepUntil([&] { return goals().timer >= MissionWindow::closeTime; }, 300));
  Step(2);
  EXPECT_FALSE(window.openFlag());
}

TEST_F(MissionWindowTest, ALessonStageShowsNoGoalsOnItsFirstPlayButDoesOnAReplay) {
  EnterStage(3);
  EXPECT_FALSE(goals().window->openFlag());
  data().stageStars = {3, 3, 3};
  goals().Open();
  EXPECT_FALSE(goals().window->textMesh->text().empty());
  data().stageStars = {3, 3};
  goals().window->SetText("");
  goals().window->Close();
  goals().Open();
  EXPECT_TRUE(goals().window->textMesh->text().empty());
}

}  // namespace
}  // namespace stagetest
