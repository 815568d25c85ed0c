// The crawl of the cage of a seasoned player, whose tutorials and help books are done and whose
// purse is full: the header shows the capsule gacha, which the crawl draws from, and the wheel
// game, which the game keeps switched off, is switched on with a day's round records the way its
// tests do, so that its mode window and rounds are crawled too; and the guild window, which the
// crawls of the whole cage only look into, is crawled on its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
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

// Taps each of the paths in turn, as a player would once the window before has opened; false when
// one is not there.
bool TapInTurn(testsupport::GameRun& game, const std::vector<std::string>& paths) {
  constexpr int kOpeningFrames = 40;  // a window's opening tween takes half a second
  for (const std::string& path : paths) {
    if (!game.TapObject(path)) return false;
    game.Step(kOpeningFrames);
  }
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

// A round of the easy mode, bought as a player would: its shots, aid items and their confirmations.
TEST(CrawlSeasonedCage, ARoundOfTheWheelGame) {
  crawl::Crawler crawler("SeasonedCage/WheelRound", [](testsupport::GameRun& game, bool fresh) {
    return ReachTheCageOfASeasonedPlayer(game, fresh) &&
           TapInTurn(game, {"UI Root/WheelGameButton", "UI Root/WheelGame/ModeWindow/Panel/PlayEasyButton",
                            "UI Root/BuyDiamondWindow/YesButton"}) &&
           engine::GameObject::Find("UI Root/WheelGame/GamePanel") != nullptr;
  });
  crawler.within = {"UI Root/WheelGame/GamePanel"};
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
  WheelGame::ResetStatics();
}

// The guild window, opened from the cage's menu as a player would, then one of its pages by its
// tab (none: the window as it opens).
bool ReachTheGuildWindow(testsupport::GameRun& game, bool fresh, const std::string& tab) {
  std::vector<std::string> taps = {"UI Root/CageButtons/MenuButton", "UI Root/MenuWindow/Guild"};
  if (!tab.empty()) taps.push_back("UI Root/GuildManager/Panel/" + tab);
  return ReachTheCageOfASeasonedPlayer(game, fresh) && TapInTurn(game, taps) &&
         engine::GameObject::Find("UI Root/GuildManager/Panel") != nullptr;
}

// The guild window's tabs and the pages they show: a change of page, which no button closes, so
// the crawl of the window leaves the tabs to the crawls of the pages, whose ways in tap them.
struct GuildPage {
  const char* tab;
  const char* page;
};
const std::vector<GuildPage> kGuildPages = {{"GuildListTab", "GuildList"},
                                            {"MyGuildTab", "MyGuildList"},
                                            {"CreateTab", "MyGuildGenerate"},
                                            {"LeagueTab", "LeagueList"}};

void CrawlTheGuildWindow(const std::string& area, const std::string& tab, std::vector<std::string> within,
                         std::function<bool(const std::string&)> firstTaps) {
  crawl::Crawler crawler(
      area, [tab](testsupport::GameRun& game, bool fresh) { return ReachTheGuildWindow(game, fresh, tab); });
  crawler.within = std::move(within);
  crawler.firstTaps = std::move(firstTaps);
  crawler.depth = 3;
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

TEST(CrawlSeasonedCage, TheGuildWindowAndItsPages) {
  std::vector<std::string> tabs;
  for (const GuildPage& page : kGuildPages) tabs.push_back(std::string("UI Root/GuildManager/Panel/") + page.tab);
  CrawlTheGuildWindow("SeasonedCage/Guild", "", {"UI Root/GuildManager"}, crawl::FirstTapsUnder(tabs, false));
  for (const GuildPage& page : kGuildPages) {
    CrawlTheGuildWindow(std::string("SeasonedCage/Guild/") + page.page, page.tab,
                        {std::string("UI Root/GuildManager/Panel/") + page.page}, nullptr);
  }
  WheelGame::ResetStatics();
}

}  // namespace
