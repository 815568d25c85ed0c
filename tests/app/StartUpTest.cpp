// The whole game from a fresh data folder against the local server, driven as a player would.
#include <gtest/gtest.h>

#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "tests/support/GameRun.h"

namespace {

TEST(StartUp, FirstSceneLeadsThroughStartToTheTitle) {
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  game.Step();
  EXPECT_EQ(game.ActiveScene(), "First");
  ASSERT_TRUE(game.RunUntilScene("Title", 120));
  EXPECT_EQ(game.session().scenesVisited(), (std::vector<std::string>{"First", "Start", "Title"}));
}

}  // namespace

