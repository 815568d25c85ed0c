// The whole game with the scripted player alone, from a fresh data folder: a new player's title,
// the cage's welcome (wallpaper, help book, naming), the day's login bonus, the tutorial's first
// hamster put in and stroked, and the header's way on to the map — every step through taps, none
// of them relayed back to its own button.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cage/CageManager.h"
#include "engine/World.h"
#include "playerdata/SaveData.h"
#include "tests/support/GameRun.h"
#include "ui/Button.h"
#include "ui/EventDelegate.h"

namespace {

// Buttons whose tap list sends "OnClick" back to their own object: the UI camera's tap already
// reaches every handler there, and the relay repeats the tap until the delegates' nesting guard
// stops it (a scene change asked sixteen times, a purchase window opened sixteen times).
std::vector<std::string> SelfRelayingButtons() {
  std::vector<std::string> found;
  for (ui::Button* button : engine::FindObjectsOfType<ui::Button>(true)) {
    for (size_t i = 0; i < button->onClick.size(); ++i) {
      const ui::EventDelegate& d = button->onClick[i];
      if (d.methodName == "OnClick" && d.target.get() == button->gameObject())
        found.push_back(button->gameObject()->name());
    }
  }
  return found;
}

// The whole game with the scripted player, from a fresh data folder, keeping its report lines.
struct ScriptedRun {
  explicit ScriptedRun(int stages = 3, uint32_t seed = 1) : game(Autoplay(stages, seed)) {}
  bool Start() {
    if (!game.Start()) return false;
    game.session().report = [this](const std::string& line) { reports.push_back(line); };
    return true;
  }
  static testsupport::GameRun::Options Autoplay(int stages, uint32_t seed) {
    testsupport::GameRun::Options options;
    options.seed = seed;
    options.autoplay = true;
    options.autoplayStages = stages;
    return options;
  }
  bool Reported(const std::string& line) const {
    return std::find(reports.begin(), reports.end(), line) != reports.end();
  }

  testsupport::GameRun game;
  std::vector<std::string> reports;
};

// With the second seed the hamster stands under the cage's dress-up button when the tutorial asks
// for the stroke: a tap there would open the dress-up window, so the stroke waits until it comes out.
TEST(ScriptedPlayer, ANewPlayerIsWelcomedInTheCageAndGoesOnToTheMap) {
  for (const uint32_t seed : {1u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ScriptedRun run(3, seed);
    testsupport::GameRun& game = run.game;
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(game.RunUntilScene("Cage", 1200)) << game.ActiveScene();
    EXPECT_EQ(SelfRelayingButtons(), std::vector<std::string>{});
    ASSERT_TRUE(game.RunUntilScene("StageSelect000", 2400)) << game.ActiveScene();
    EXPECT_EQ(SelfRelayingButtons(), std::vector<std::string>{});
    EXPECT_FALSE(game.log.Contains("runs nested")) << "a tap relayed back to its own object";
    SaveData::Data* data = SaveData::LiveData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->userName.empty());
    EXPECT_EQ(CageManager::catNum, 1);
    for (const char* step : {"cage: first wallpaper", "cage: help book read", "login bonus board closed",
                             "cage: the first hamster put in", "cage: hamster stroked"}) {
      EXPECT_TRUE(run.Reported(step)) << step;
    }
  }
}

// The README's main job: the same player on through the map into stages 1 to 3 and back, however
// many notices a result brings (a won hamster's notice holds the result's buttons until closed).
TEST(ScriptedPlayer, PlaysStagesOneToThreeAndComesBackToTheMapEachTime) {
  ScriptedRun run;
  testsupport::GameRun& game = run.game;
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(game.StepUntil([&] { return run.Reported("map: stages 1 to 3 have results"); }, 9000))
      << game.ActiveScene();
  const auto stageLines = std::count_if(run.reports.begin(), run.reports.end(), [](const std::string& line) {
    return line.rfind("stage ", 0) == 0 && line.find(" cleared with ") != std::string::npos;
  });
  EXPECT_EQ(stageLines, 3);
}

// Later stages, played on from a record that already holds the stages before them (each part a
// test of its own, so that the long plays run side by side): stages 4 to 6, and stage 7, whose
// booster to try brings the map's notice over the ready window; only its OK lets the play button
// be tapped.
struct LaterStages {
  const char* name;
  int played;  // the stages the record holds before the run
  int upTo;    // the scripted player plays on to this stage
};

void PrintTo(const LaterStages& stages, std::ostream* out) { *out << stages.name; }

class ScriptedPlayerFromARecord : public testing::TestWithParam<LaterStages> {};

TEST_P(ScriptedPlayerFromARecord, PlaysTheNextStagesAndComesBackToTheMapEachTime) {
  const LaterStages& c = GetParam();
  ScriptedRun run(c.upTo);
  testsupport::GameRun& game = run.game;
  ASSERT_TRUE(run.Start());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  SaveData* save = SaveData::instance.get();
  ASSERT_NE(save, nullptr);
  save->data.stageStars.assign(static_cast<std::size_t>(c.played), 3);
  for (int stage = 1; stage <= c.played; ++stage) save->StageSave(0, stage, 3);
  ASSERT_TRUE(save->Save());
  const std::string done = "map: stages 1 to " + std::to_string(c.upTo) + " have results";
  ASSERT_TRUE(game.StepUntil([&] { return run.Reported(done); }, 16000))
      << game.ActiveScene() << " after " << (run.reports.empty() ? std::string() : run.reports.back());
  for (int stage = c.played + 1; stage <= c.upTo; ++stage)
    EXPECT_TRUE(run.Reported("map: play stage " + std::to_string(stage))) << stage;
}

INSTANTIATE_TEST_SUITE_P(Parts, ScriptedPlayerFromARecord,
                         testing::Values(LaterStages{"StagesFourToSix", 3, 6},
                                         LaterStages{"StageSevenAfterItsBoosterNotice", 6, 7}),
                         [](const testing::TestParamInfo<LaterStages>& info) { return std::string(info.param.name); });

}  // namespace
