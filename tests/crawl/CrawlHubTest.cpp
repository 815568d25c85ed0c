// The crawl of the hub scenes a player reaches first: the title, the cage and the map, with the
// scenes the map's buttons lead to.
#include <gtest/gtest.h>

#include "shell/SceneManager2.h"
#include "tests/crawl/Crawler.h"
#include "tests/support/CageWelcome.h"
#include "tests/support/LoginBonusClose.h"

namespace {

TEST(CrawlTitle, EveryButtonAndWindowOfTheTitle) {
  crawl::Crawler crawler("Title", [](testsupport::GameRun& game, bool) {
    return game.RunUntilScene("Title") && game.RunUntilSceneSettled();
  });
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

TEST(CrawlCage, EveryButtonAndWindowOfTheCage) {
  crawl::Crawler crawler("Cage", [](testsupport::GameRun& game, bool fresh) {
    if (!game.RunUntilScene("Title") || !game.EnterFromTitle("Cage")) return false;
    return fresh ? testsupport::PlayCageWelcome(game) : testsupport::CloseLoginBonusBoards(game);
  });
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

TEST(CrawlMap, EveryButtonAndWindowOfTheMap) {
  crawl::Crawler crawler("Map", [](testsupport::GameRun& game, bool) {
    return game.RunUntilScene("Title") && game.EnterFromTitle("StageSelect000") &&
           testsupport::CloseLoginBonusBoards(game);
  });
  crawler.follow = {"Ranking", "CreateStage"};  // reached from the map's buttons only
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

}  // namespace
