// The crawl of the hub scenes a player reaches first: the title, the cage and the map, with the
// scenes the map's buttons lead to. The cage and the map are crawled in shards, each taking a
// group of the first taps and the windows they open.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "playerdata/SaveData.h"
#include "shell/SceneManager2.h"
#include "tests/crawl/Crawler.h"
#include "tests/crawl/Shards.h"
#include "tests/support/CageWelcome.h"
#include "tests/support/LoginBonusClose.h"

namespace {

bool ReachTheCage(testsupport::GameRun& game, bool fresh) {
  if (!game.RunUntilScene("Title") || !game.EnterFromTitle("Cage")) return false;
  return fresh ? testsupport::PlayCageWelcome(game) : testsupport::CloseLoginBonusBoards(game);
}

bool ReachTheMap(testsupport::GameRun& game, bool) {
  return game.RunUntilScene("Title") && game.EnterFromTitle("StageSelect000") &&
         testsupport::CloseLoginBonusBoards(game);
}

// The settings window (with the leaderboards it leads to) and the stage editor.
const std::vector<std::string> kMapSettingsAndEditor = {"UI Root/Header/SettingButton", "UI Root/CreateStageButton"};

void CrawlHubArea(const std::string& area, crawl::Crawler::Reach reach,
                  std::function<bool(const std::string&)> firstTaps, std::set<std::string> follow = {}) {
  crawl::Crawler crawler(area, std::move(reach));
  crawler.firstTaps = std::move(firstTaps);
  crawler.follow = std::move(follow);
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

TEST(CrawlTitle, EveryButtonAndWindowOfTheTitle) {
  CrawlHubArea(
      "Title",
      [](testsupport::GameRun& game, bool) { return game.RunUntilScene("Title") && game.RunUntilSceneSettled(); },
      nullptr);
}

TEST(CrawlCage, TheShopsSettingsAndPresents) {
  CrawlHubArea("Cage/Shops", ReachTheCage, crawl::FirstTapsUnder(crawl::kCageShopTaps));
}

TEST(CrawlCage, TheHamsterListMenuRoulettesAndTheRest) {
  CrawlHubArea("Cage/Rest", ReachTheCage, crawl::FirstTapsUnder(crawl::kCageShopTaps, false));
}

// The scenes the map's buttons lead to are crawled from the map only.
TEST(CrawlMap, TheSettingsLeaderboardsAndStageEditor) {
  CrawlHubArea("Map/Settings", ReachTheMap, crawl::FirstTapsUnder(kMapSettingsAndEditor), {"Ranking", "CreateStage"});
}

TEST(CrawlMap, TheStagesShopsAndTheRest) {
  CrawlHubArea("Map/Rest", ReachTheMap, crawl::FirstTapsUnder(kMapSettingsAndEditor, false),
               {"Ranking", "CreateStage"});
}

// A player far into the normal world, with three stars on each stage played: the map's page-jump
// list holds more pages than it shows, and the crawl drags it to reach the pages beyond.
bool ReachTheMapFarIn(testsupport::GameRun& game, bool fresh) {
  constexpr int32_t kStagesPlayed = 300;
  if (!game.RunUntilScene("Title") || !game.RunUntilSceneSettled()) return false;
  if (fresh) {
    for (int32_t stage = 1; stage <= kStagesPlayed; ++stage) SaveData::instance->StageSave(0, stage, 3);
    SaveData::instance->data.stageStars.assign(kStagesPlayed, 3);
  }
  return game.EnterFromTitle("StageSelect000") && testsupport::CloseLoginBonusBoards(game);
}

// Only the jump panel: the rest of the map is crawled from a first visit.
TEST(CrawlMap, ThePageJumpListOfAMapFarIn) {
  crawl::Crawler crawler("Map/Jump", ReachTheMapFarIn);
  crawler.within = {"MapJumpRoot"};
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

}  // namespace
