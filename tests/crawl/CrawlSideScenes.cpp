// The crawl of the scenes beside the hubs: the cage's dress-up view with the race its entry
// window starts, and the mode select.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cage/CageManager.h"
#include "cage/DressUp.h"
#include "engine/GameObject.h"
#include "playerdata/SaveData.h"
#include "shell/SceneManager2.h"
#include "tests/crawl/Crawler.h"
#include "tests/support/CageWelcome.h"
#include "tests/support/LoginBonusClose.h"

namespace {

bool ReachTheDressUpView(testsupport::GameRun& game, bool fresh) {
  if (!game.RunUntilScene("Title")) return false;
  // The player owns one face dress, as a gacha prize gives it: the dress window's last tab has an
  // item to put on beside those not owned.
  if (fresh && SaveData::instance) SaveData::instance->GetDressItem(static_cast<int32_t>(DressUp::Type::face), 1);
  if (!game.EnterFromTitle("Cage")) return false;
  if (!(fresh ? testsupport::PlayCageWelcome(game) : testsupport::CloseLoginBonusBoards(game))) return false;
  if (!CageManager::DressUpScene &&
      !(game.TapObject("UI Root/Header/DressUpSceneButton") && game.RunUntilSceneSettled()))
    return false;
  // The first visit shows the dress-up help, which the player reads and closes, and the
  // view's own login bonus.
  constexpr const char* kHelpClose = "UI Root/DressHelpManager/Paper/CloseButton";
  game.Step(40);
  if (engine::GameObject::Find(kHelpClose) != nullptr &&
      !(game.TapObject(kHelpClose) &&
        game.StepUntil([&] { return engine::GameObject::Find(kHelpClose) == nullptr; }, 120))) {
    return false;
  }
  return testsupport::CloseLoginBonusBoards(game);
}

// The header's shops and the windows of coins, diamonds and presents.
const std::vector<std::string> kPlaygroundShops = {"UI Root/Header/FurnitureShopButton",
                                                   "UI Root/Header/ShopButton",
                                                   "UI Root/Header/SettingButton",
                                                   "UI Root/PresentButton",
                                                   "UI Root/SaleButton",
                                                   "UI Root/Header/DiamondBuyButton"};
// The race, the visits and the leaderboards.
const std::vector<std::string> kPlaygroundOnline = {"UI Root/Header/RaceSceneButton",
                                                    "UI Root/RaceButton",
                                                    "UI Root/Header/SideButtons/VisitButton",
                                                    "UI Root/Header/SideButtons/StrokeRankingButton",
                                                    "UI Root/Header/SideButtons/TrainingRankingButton",
                                                    "UI Root/Header/SideButtons/ScreenShotButton"};

void CrawlThePlayground(const std::string& area, std::function<bool(const std::string&)> firstTaps) {
  crawl::Crawler crawler(area, ReachTheDressUpView);
  crawler.follow = {"Race"};  // the race entry's difficulty choice starts it
  crawler.depth = 3;
  crawler.firstTaps = std::move(firstTaps);
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

TEST(CrawlPlayground, TheShopsSettingsAndPresents) {
  CrawlThePlayground("Playground/Shops", crawl::FirstTapsUnder(kPlaygroundShops));
}

TEST(CrawlPlayground, TheRaceVisitsAndLeaderboards) {
  CrawlThePlayground("Playground/Online", crawl::FirstTapsUnder(kPlaygroundOnline));
}

TEST(CrawlPlayground, TheDressWindowAlbumHelpsAndTheRest) {
  std::vector<std::string> others = kPlaygroundShops;
  others.insert(others.end(), kPlaygroundOnline.begin(), kPlaygroundOnline.end());
  CrawlThePlayground("Playground/Rest", crawl::FirstTapsUnder(others, false));
}

// No tap of the game leads to the mode select: the leaderboards' way back leads there only when
// no map header sent the player to them, and only the mode select itself does that. The crawl
// loads it as the app would and goes on by taps.
TEST(CrawlModeSelect, EveryButtonOfTheModeSelect) {
  crawl::Crawler crawler("ModeSelect", [](testsupport::GameRun& game, bool) {
    if (!game.RunUntilScene("Title") || !game.RunUntilSceneSettled()) return false;
    SceneManager2::Load("ModeSelect");
    return game.RunUntilScene("ModeSelect") && game.RunUntilSceneSettled();
  });
  crawler.follow = {"Ranking"};
  ASSERT_TRUE(crawler.Run());
  crawler.ExpectKnownFindingsOnly();
}

}  // namespace
