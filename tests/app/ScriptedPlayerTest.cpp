// The whole game with the scripted player alone, from a fresh data folder: a new player's title,
// the cage's welcome (wallpaper, help book, naming), the day's login bonus, the tutorial's first
// hamster put in and stroked, and the header's way on to the map — every step through taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cage/CageManager.h"
#include "playerdata/SaveData.h"
#include "tests/support/GameRun.h"

namespace {

TEST(ScriptedPlayer, ANewPlayerIsWelcomedInTheCageAndGoesOnToTheMap) {
  testsupport::GameRun::Options options;
  options.autoplay = true;
  testsupport::GameRun game(options);
  ASSERT_TRUE(game.Start());
  std::vector<std::string> reports;
  game.session().report = [&](const std::string& line) { reports.push_back(line); };
  auto reported = [&](const std::string& line) { return std::find(reports.begin(), reports.end(), line) != reports.end(); };
  ASSERT_TRUE(game.RunUntilScene("Cage", 1200)) << game.ActiveScene();
  ASSERT_TRUE(game.RunUntilScene("StageSelect000", 2400)) << game.ActiveScene();
  SaveData::Data* data = SaveData::LiveData();
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->userName.empty());
  EXPECT_EQ(CageManager::catNum, 1);
  for (const char* step : {"cage: first wallpaper", "cage: help book read", "login bonus board closed",
                           "cage: the first hamster put in", "cage: hamster stroked"}) {
    EXPECT_TRUE(reported(step)) << step;
  }
}

}  // namespace
