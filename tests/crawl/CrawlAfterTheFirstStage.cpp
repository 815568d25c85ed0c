// The crawl of the hubs as they stand once the first stage has been played: on the map the event
// buttons and the ring with the weekly and rival-battle events (the local server runs each event
// of its calendar), and the cage after its first-play tutorial, with the buttons the tutorial
// kept back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cage/CageManager.h"
#include "server/EventSettings.h"
#include "tests/crawl/Crawler.h"
#include "tests/crawl/Shards.h"
#include "tests/support/FirstStage.h"
#include "tests/support/LoginBonusClose.h"

namespace {

bool ReachTheMapAfterTheFirstStage(testsupport::GameRun& game, bool fresh) {
  if (fresh) {
    if (!testsupport::PlayTheFirstStageByScript(game)) return false;
  } else if (!game.RunUntilScene("Title") || !game.EnterFromTitle("StageSelect000") ||
             !testsupport::CloseLoginBonusBoards(game)) {
    return false;
  }
  return testsupport::CloseTheNextStagesReadyWindow(game) && game.StepUntilNetworkQuiet();
}

bool ReachTheCageAfterTheTutorial(testsupport::GameRun& game, bool fresh) {
  if (fresh) return testsupport::PlayTheFirstStageByScript(game) && testsupport::FinishTheCareTutorial(game);
  return game.RunUntilScene("Title") && game.EnterFromTitle("Cage") && testsupport::CloseLoginBonusBoards(game);
}

void CrawlTheMapsEventWindows(const std::string& area, const std::string& under) {
  crawl::Crawler crawler(area, ReachTheMapAfterTheFirstStage);
  crawler.options = testsupport::FirstStageByScript();
  crawler.firstTaps = crawl::FirstTapsUnder({under});
  crawler.follow = {"StageSelect000", "Stage"};
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

TEST(CrawlEvents, TheEventButtonsOfTheMap) { CrawlTheMapsEventWindows("Events/Buttons", "UI Root/Header/EventButton"); }

// The ring's buttons lead into the difficult world as well.
TEST(CrawlEvents, TheRingOfTheMap) { CrawlTheMapsEventWindows("Events/Ring", "UI Root/Header/CircleRotation"); }

// The map event's play button leads to the event world's map, which is crawled from there.
bool ReachTheMapOfAMapEvent(testsupport::GameRun& game, bool fresh) {
  if (fresh) server::EventSettings::Set(game.server()->database(), server::EventSettings::NormalKind, 1);
  return ReachTheMapAfterTheFirstStage(game, fresh);
}

TEST(CrawlEvents, TheEventMapOfAMapEvent) {
  crawl::Crawler crawler("Events/Map", ReachTheMapOfAMapEvent);
  crawler.options = testsupport::FirstStageByScript();
  crawler.firstTaps = crawl::FirstTapsUnder({"UI Root/Header/EventButton"});
  crawler.follow = {"StageSelect000"};
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

void CrawlTheCageAfterTheTutorial(const std::string& area, std::function<bool(const std::string&)> firstTaps) {
  crawl::Crawler crawler(area, ReachTheCageAfterTheTutorial);
  crawler.options = testsupport::FirstStageByScript();
  crawler.firstTaps = std::move(firstTaps);
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

TEST(CrawlCageAfterTheTutorial, TheShopsSettingsAndPresents) {
  CrawlTheCageAfterTheTutorial("CageAfterTutorial/Shops", crawl::FirstTapsUnder(crawl::kCageShopTaps));
}

TEST(CrawlCageAfterTheTutorial, TheSideButtonsVisitsAndLeaderboards) {
  CrawlTheCageAfterTheTutorial("CageAfterTutorial/Side", crawl::FirstTapsUnder(crawl::kCageSideTaps));
}

TEST(CrawlCageAfterTheTutorial, TheHamstersMenuRoulettesAndTheRest) {
  std::vector<std::string> others = crawl::kCageShopTaps;
  others.insert(others.end(), crawl::kCageSideTaps.begin(), crawl::kCageSideTaps.end());
  CrawlTheCageAfterTheTutorial("CageAfterTutorial/Rest", crawl::FirstTapsUnder(others, false));
}

}  // namespace
