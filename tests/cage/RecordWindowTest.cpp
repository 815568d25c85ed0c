// The records window of the cage menu: the figures, the live play time, the trophy ladders and
// the tabs.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "shops/RecordManager.h"
#include "tests/cage/CageSceneFixture.h"
#include "ui/Button.h"

namespace cagetest {
namespace {

// Compares the records window with the save behind it. The save fields are filled before the cage
// opens, then Open goes through the menu button and returns the manager inside the window, whose
// row lists the tests read. A trophy's state is visible only in its sprite's alpha, so Alpha finds
// the row by its shown title and returns that value.
class RecordWindowTest : public CageSceneTest {
 protected:
  RecordManager& Open() {
    cage->OpenMenuWindow();
    Frames(40);
    cage->menuWindow->gameObject()->FindChild("Records")->GetComponent<ui::Button>()->OnClick();
    Frames(40);
    engine::GameObject* go = engine::GameObject::Find("UI Root/RecordWindow/Panel/RecordManager");
    EXPECT_NE(go, nullptr) << "the records window opened";
    return *go->GetComponent<RecordManager>();
  }
  static float Alpha(RecordManager& records, const std::string& title) {
    for (auto& row : records.trophyIndexList) {
      if (row->titleText->text() == title) return row->trophy->color().a;
    }
    // The failure is recorded without stopping the test, and -1 matches neither the reached nor
    // the unreached alpha.
    ADD_FAILURE() << "no trophy " << title;
    return -1;
  }
};

struct RecordCase {
  double playTime;
  int32_t logins, stages;
  const char* playText;
  std::vector<std::pair<std::string, bool>> trophies;
  // How many of the 15 stage trophies are reached.
  int stageTrophies;
};

class RecordFigures : public RecordWindowTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordFigures, FollowTheSaveRecord) {
  const RecordCase& c = GetParam();
  StartGame();
  data().playTime = c.playTime;
  data().loginTotal = c.logins;
  data().endressScore = 4321;
  // One star in each entry makes every listed stage count as cleared, so the length of the list is
  // the expected figure.
  data().stageStars.assign(static_cast<size_t>(c.stages), 1);
  // The window shows the running total, so it has to start from the same time as the save.
  main->playTimeTotal = c.playTime;
  OpenCage();
  RecordManager& records = Open();
  // These sizes guard the fixed indexes used below.
  ASSERT_EQ(records.recordIndexList.size(), 4u);
  ASSERT_EQ(records.trophyIndexList.size(), 45u);
  EXPECT_EQ(records.recordIndexList[0]->valueText->text(), c.playText);
  EXPECT_EQ(records.recordIndexList[1]->valueText->text(), std::to_string(c.logins));
  EXPECT_EQ(records.recordIndexList[2]->valueText->text(), std::to_string(c.stages));
  EXPECT_EQ(records.recordIndexList[3]->valueText->text(), "4321");
  for (const auto& [title, reached] : c.trophies) EXPECT_EQ(Alpha(records, title), reached ? 1.0f : 0.3f) << title;
  int stageTrophies = 0;
  // The stage trophies are the last 15 rows, 30 to 44; full alpha marks a reached one.
  for (size_t i = 30; i < 45; ++i) stageTrophies += records.trophyIndexList[i]->trophy->color().a == 1.0f ? 1 : 0;
  EXPECT_EQ(stageTrophies, c.stageTrophies);
}

// The cases sit on the edges. 3599 seconds is one short of the first hour and 3600 reaches it.
// 90061 is 86400 + 3600 + 60 + 1, shown as one day and 01:01:01; that is 25 hours, too few for the
// 30 hour trophy. 149 stages miss only the last of the 15 stage trophies.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFigures,
    ::testing::Values(
        RecordCase{3599, 2, 2, "00:59:59", {{"1 hour play", false}, {"3 logins", false}, {"3 stage clear", false}}, 0},
        RecordCase{3600, 3, 150, "01:00:00", {{"1 hour play", true}, {"3 logins", true}, {"150 stage clear", true}}, 15},
        RecordCase{90061,
                   1000,
                   149,
                   "1.01:01:01",
                   {{"30 hour play", false}, {"1000 logins", true}, {"150 stage clear", false}},
                   14}));

TEST_F(RecordWindowTest, ThePlayTimeRunsAndTheTabsSwitchTheLists) {
  StartGame();
  OpenCage();
  RecordManager& records = Open();
  // The fraction is cut off, not rounded: rounding up would already show a full day.
  main->playTimeTotal = 86399.7;
  Frames(1);
  EXPECT_EQ(records.recordIndexList[0]->valueText->text(), "23:59:59");
  EXPECT_EQ(records.trophyIndexList[1]->transform().localPosition().y,
            records.trophyIndexList[0]->transform().localPosition().y - records.trophyIndexHeight);
  EXPECT_TRUE(records.recordWindow->activeSelf());
  records.SwitchTab("Trophy");
  EXPECT_TRUE(records.trophyWindow->activeSelf());
  EXPECT_FALSE(records.recordWindow->activeSelf());
  // The filter lies on the tab that is not selected.
  EXPECT_TRUE(records.recordTabFilter->activeSelf());
  // Moves the list away from its start so that the reset to 0 can be seen.
  records.draggableCamera->transform().SetLocalPosition({0, 300, 0});
  records.SwitchTab("Trophy");  // the current tab again: only the scroll goes back
  EXPECT_EQ(records.draggableCamera->transform().localPosition().y, 0);
  EXPECT_TRUE(records.trophyWindow->activeSelf());
}

}  // namespace
}  // namespace cagetest
