// The whole game: the day's bonus spins in the cage, the roulette button tapped, the board spun by
// its start button, and the prize paid and logged to the server.
#include <gtest/gtest.h>

#include <algorithm>

#include "device/DeviceProfile.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "minigames/RouletteManager.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizedText.h"
#include "tests/support/GameRun.h"
#include "tests/support/WalkIn.h"
#include "toolkit/android/UrlScheme.h"

namespace {

// From the title to the cage, as a player goes, with the cage's tutorial done and its help read: the
// title tapped, a first name taken at random, the day's bonus boards closed.
void EnterTheCage(testsupport::GameRun& game) {
  ASSERT_TRUE(game.RunUntilScene("Title"));
  engine::Prefs::SetInt("CatTutorialFlagKey", 1);
  engine::Prefs::SetInt("HelpFlagKey", 1);  // the cage help of a first visit has been read
  ASSERT_TRUE(testsupport::EnterCageAfterWelcome(game));
}

TEST(RouletteGameRun, ATappedSpinPaysItsSegmentAndIsLogged) {
  struct ResetRoulette {
    ~ResetRoulette() { RouletteManager::ResetStatics(); }
  } resetRoulette;
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(EnterTheCage(game));
  SaveData* save = SaveData::instance.get();
  ASSERT_NE(save, nullptr);
  // The day's grant, replaced by a board of coins only: two spins.
  RouletteManager::roulette_list = {{31, 1, "", 60, 1, -1, 120}, {32, 1, "", 40, 1, -1, 80}};
  RouletteManager::SetRouletteBonusCount(2);
  RouletteManager::RouletteTimer = 0;
  auto* roulette = engine::FindObjectOfType<RouletteManager>();
  ASSERT_NE(roulette, nullptr);
  const int32_t coins = save->data.coinNum;
  ASSERT_TRUE(game.TapObject("UI Root/RouletteButton"));
  ASSERT_TRUE(game.StepUntil([&] { return roulette->rouletteOkFlag; }, 400));
  game.Step();  // the balloon shows and the start button takes taps from the next frame
  ASSERT_TRUE(roulette->baloon->activeSelf());
  ASSERT_TRUE(game.TapObject(*roulette->startButtonCollider->gameObject()));
  ASSERT_TRUE(roulette->RouletteFlag);
  ASSERT_TRUE(game.StepUntil([&] { return !roulette->RouletteFlag; }, 1200));
  const int32_t paid = roulette->targetNo == 0 ? 120 : 80;
  EXPECT_EQ(save->data.coinNum, coins + paid);
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 1);
  EXPECT_GT(RouletteManager::RouletteTimer, 17990);
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  const auto requests = game.ServerRequests();
  const auto log = std::find_if(requests.rbegin(), requests.rend(), [](const auto& entry) {
    return entry.path == "/history/insertUserItems" && entry.Field("item_id") == "3";
  });
  ASSERT_NE(log, requests.rend());
  EXPECT_EQ(log->Field("coin_usage"), roulette->targetNo == 0 ? "31" : "32");
  EXPECT_EQ(log->Field("user_state03"), std::to_string(save->data.coinNum));
}

// The cage with the day's bonus closed and a board of coins on each of the three boards.
class RouletteBoardsGameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_NO_FATAL_FAILURE(EnterTheCage(game));
    RouletteManager::roulette_list = {{31, 1, "", 100, 1, -1, 120},
                                      {32, 2, "", 100, 1, -1, 80},
                                      {33, 3, "", 100, 1, -1, 60}};
    RouletteManager::RouletteTimer = 0;
    roulette = engine::FindObjectOfType<RouletteManager>();
    ASSERT_NE(roulette, nullptr);
  }
  void TearDown() override { RouletteManager::ResetStatics(); }

  // The board dropped in, spun by its start button and stopped on its prize.
  void SpinTheOpenBoard() {
    ASSERT_TRUE(game.StepUntil([&] { return roulette->rouletteOkFlag; }, 400));
    game.Step();
    ASSERT_TRUE(game.TapObject(*roulette->startButtonCollider->gameObject()));
    ASSERT_TRUE(game.StepUntil([&] { return !roulette->RouletteFlag; }, 1200));
    game.Step(40);  // the prize window's opening
  }
  bool Board(int32_t number) const {
    return !roulette->categoryList.empty() &&
           std::all_of(roulette->categoryList.begin(), roulette->categoryList.end(),
                       [&](const RouletteManager::Category& segment) { return segment.r_id == number; });
  }

  testsupport::GameRun game;
  RouletteManager* roulette = nullptr;
};

// After a spin that leaves one over, the roulette button waits five hours; its message's video
// cuts the wait and the board opens again.
TEST_F(RouletteBoardsGameRun, AVideoFromTheWaitingMessageCutsTheWait) {
  RouletteManager::SetRouletteBonusCount(2);
  ASSERT_TRUE(game.TapObject("UI Root/RouletteButton"));
  ASSERT_NO_FATAL_FAILURE(SpinTheOpenBoard());
  ASSERT_GT(RouletteManager::RouletteTimer, 17990);
  ASSERT_TRUE(game.TapObject("UI Root/RouletteManager/GetItemWindow/Panel/OkButton"));
  ASSERT_TRUE(game.StepUntil([&] { return !roulette->activeFalseObject->activeSelf(); }, 120));
  ASSERT_TRUE(game.TapObject("UI Root/RouletteButton"));
  ASSERT_TRUE(game.StepUntil([&] { return roulette->loginWindow->openFlag(); }, 60));
  game.Step(40);
  ASSERT_TRUE(game.TapObject("UI Root/RouletteManager/LoginWindow/Panel/VideoButton"));
  ASSERT_TRUE(game.StepUntil([] { return RouletteManager::RouletteTimer <= 0; }, 600));
  EXPECT_TRUE(roulette->rewardsuccessWindow->openFlag());
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 1);
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  const auto requests = game.ServerRequests();
  EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& entry) {
    return entry.path == "/history/insertUserAction" && entry.Field("action_category") == "107";
  }));
}

// Beside the prize, while spins are left, a tweet opens board 2 and a video board 3; the last
// spin's prize window offers neither.
TEST_F(RouletteBoardsGameRun, TheTweetAndTheVideoBesideThePrizeOpenBoardsTwoAndThree) {
  RouletteManager::SetRouletteBonusCount(3);
  ASSERT_TRUE(game.TapObject("UI Root/RouletteButton"));
  ASSERT_NO_FATAL_FAILURE(SpinTheOpenBoard());
  ASSERT_TRUE(Board(1));
  device::Device::Edit().installedApps = {{"com.twitter.android", "Twitter"}};
  ASSERT_TRUE(game.TapObject("UI Root/RouletteManager/GetItemWindow/Panel/TweetButton"));
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back(),
            "twitter://post?message=" + Quill::Android::UrlScheme::Escape(LocalizedText("329") + "\n\n#tuftmoor_game"));
  ASSERT_TRUE(game.StepUntil([&] { return Board(2); }, 120));
  EXPECT_FALSE(roulette->getItemWindow->openFlag());
  ASSERT_NO_FATAL_FAILURE(SpinTheOpenBoard());
  ASSERT_TRUE(game.TapObject("UI Root/RouletteManager/GetItemWindow/Panel/VideoButton"));
  ASSERT_TRUE(game.StepUntil([&] { return Board(3); }, 600));
  ASSERT_NO_FATAL_FAILURE(SpinTheOpenBoard());
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 0);
  EXPECT_EQ(engine::GameObject::Find("UI Root/RouletteManager/GetItemWindow/Panel/TweetButton"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("UI Root/RouletteManager/GetItemWindow/Panel/VideoButton"), nullptr);
}

TEST(RouletteGameRun, TheDaysBoardAndSpinsOutliveTheAppKilledTheSameDay) {
  struct ResetRoulette {
    ~ResetRoulette() { RouletteManager::ResetStatics(); }
  } resetRoulette;
  testsupport::GameRun game;
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(EnterTheCage(game));
  // The day's grant from the server: its board and two spins, the button open.
  const auto granted = RouletteManager::roulette_list;
  ASSERT_FALSE(granted.empty());
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 2);
  game.Step();
  const engine::GameObject* button = engine::GameObject::Find("UI Root/RouletteButton");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->activeInHierarchy());

  ASSERT_TRUE(game.Restart());
  EXPECT_TRUE(RouletteManager::roulette_list.empty()) << "a new run starts without the board";
  ASSERT_NO_FATAL_FAILURE(EnterTheCage(game));
  ASSERT_TRUE(game.StepUntilNetworkQuiet());
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 2);
  ASSERT_EQ(RouletteManager::roulette_list.size(), granted.size());
  for (size_t k = 0; k < granted.size(); ++k) {
    EXPECT_EQ(RouletteManager::roulette_list[k].id, granted[k].id);
    EXPECT_EQ(RouletteManager::roulette_list[k].e_vol, granted[k].e_vol);
  }
  auto* roulette = engine::FindObjectOfType<RouletteManager>();
  ASSERT_NE(roulette, nullptr);
  ASSERT_TRUE(game.TapObject("UI Root/RouletteButton"));
  ASSERT_TRUE(game.StepUntil([&] { return roulette->rouletteOkFlag; }, 400));
  EXPECT_FALSE(roulette->categoryList.empty()) << "the restored board is the one spun";
}

}  // namespace
