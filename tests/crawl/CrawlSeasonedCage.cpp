// The crawl of the cage of a seasoned player, whose tutorials and help books are done and whose
// purse is full: the header shows the capsule gacha, which the crawl draws from, and the wheel
// game, which the game keeps switched off, is switched on with a day's round records the way its
// tests do, so that its mode window and rounds are crawled too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "minigames/GachaTest.h"
#include "minigames/WheelGame.h"
#include "playerdata/SaveData.h"
#include "tests/crawl/Crawler.h"
#include "tests/support/WalkIn.h"

namespace {

// The round records of the three modes: a ball speed of 900 with three pins, the wheel running
// towards speed 30 for five seconds, then 60 for three.
void SwitchOnTheWheelGame() {
  WheelGame::DispFlag = true;
  if (!WheelGame::PriceFlag) WheelGame::LoadGameInformarionPrizeAndPrize(GachaTest::roulette_list);
  WheelGame::WebDataList records;
  records.wheel_game_list = std::vector<WheelGame::WebData>{{11, 1, 0, 0, 0, "900___3", "30&5&-1_60&3&-2"},
                                                            {12, 2, 0, 0, 0, "900___4", "30&5&-1_60&3&-2"},
                                                            {13, 3, 0, 0, 0, "900___5", "30&5&-1_60&3&-2"}};
  WheelGame::LoadSuccess(records);
}

bool ReachTheCageOfASeasonedPlayer(testsupport::GameRun& game, bool fresh) {
  if (fresh) {
    if (!game.RunUntilScene("Title") || !game.StepUntilNetworkQuiet()) return false;
    engine::Prefs::SetInt("CatTutorialFlagKey", 1);
    engine::Prefs::SetInt("HelpFlagKey", 1);
    SaveData::instance->data.coinNum = 50000;
    SaveData::instance->data.diamondPoint = 500;
  }
  if (!testsupport::EnterCageAfterWelcome(game)) return false;
  // The wheel game reads its switch and its records once the cage has started.
  game.Step(2);
  SwitchOnTheWheelGame();
  return game.StepUntilNetworkQuiet();
}

// A draw of the gacha, or a round of the wheel game: the window, its buy button's confirmation,
// and its yes. Each is a crawl of its own, since the confirmation's buttons are tapped once a crawl.
void CrawlTheSeasonedCage(const std::string& area, const std::string& opener) {
  crawl::Crawler crawler(area, ReachTheCageOfASeasonedPlayer);
  crawler.firstTaps = crawl::FirstTapsUnder({opener});
  crawler.depth = 3;
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
  WheelGame::ResetStatics();
}

TEST(CrawlSeasonedCage, TheGachaAndItsDraws) { CrawlTheSeasonedCage("SeasonedCage/Gacha", "UI Root/GachaButton"); }

TEST(CrawlSeasonedCage, TheWheelGameAndItsRounds) {
  CrawlTheSeasonedCage("SeasonedCage/WheelGame", "UI Root/WheelGameButton");
}

}  // namespace
