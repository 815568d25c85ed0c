// The daily login bonus against the local server: paid at the first start of a server day and
// not at its second, continued the next day, with the day's roulette spins; and the limited
// diamond offer it re-arms, met at a diamond shortage.

#include <gtest/gtest.h>

#include <ctime>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "minigames/RouletteManager.h"
#include "playerdata/SaveData.h"
#include "server/ServerTime.h"
#include "services/DiamondShopItem.h"
#include "shell/MainManager.h"
#include "shops/BuyCheckWindow.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/LimitedDiamondSaleDialog.h"
#include "shops/SaleManager.h"
#include "shops/LoginBonus.h"
#include "tests/support/GameRun.h"

namespace {

std::time_t LocalTime(int year, int month, int day, int hour) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

class LoginBonusScene : public ::testing::Test {
 protected:
  ~LoginBonusScene() override { server::ServerTime::Set(std::nullopt); }

  // From the title to the hub scene it leads to, until the login bonus has its reply.
  void ReachHub() {
    ASSERT_TRUE(game.RunUntilScene("Title"));
    // A player who has read the cage's help and named their home.
    engine::Prefs::SetInt("HelpFlagKey", 1);
    SaveData::instance->data.userName = "Hamu";
    ASSERT_TRUE(game.TapObject("TouchToStart"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene() != "Title"; }));
    ASSERT_TRUE(game.RunUntilSceneSettled());
    LoginBonus* bonus = nullptr;
    ASSERT_TRUE(game.StepUntil([&] {
      bonus = engine::FindObjectOfType<LoginBonus>();
      return bonus != nullptr && bonus->loginBonusFlag.has_value();
    }));
    board = bonus;
    save = SaveData::instance.get();
    ASSERT_NE(save, nullptr);
  }

  testsupport::GameRun game;
  LoginBonus* board = nullptr;
  SaveData* save = nullptr;
};

TEST_F(LoginBonusScene, TheFirstStartOfAServerDayPaysTheSecondDoesNotAndTheNextDayContinues) {
  server::ServerTime::Set(LocalTime(2026, 3, 2, 10));
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(ReachHub());
  EXPECT_EQ(board->loginBonusFlag->bonus_flg, 1);
  EXPECT_EQ(save->data.continueLoginTotal, 1);
  EXPECT_EQ(save->data.totalLoginDay, 1);
  const int32_t coins = save->data.coinNum;
  EXPECT_GE(coins, 100);
  EXPECT_EQ(RouletteManager::RouletteBonusCount(), 2);
  EXPECT_FALSE(RouletteManager::roulette_list.empty());
  EXPECT_EQ(LoginBonus::DeserializeRouletteList().size(), RouletteManager::roulette_list.size());
  EXPECT_FALSE(LimitedDiamondSaleDialog::AlreadyShowDiamondSaleToday());
  ASSERT_TRUE(game.StepUntil([&] { return board->messageWindow->openFlag(); }, 180))
      << "the board opens after the fade";
  EXPECT_EQ(game.SaveInt(8), 1) << "the bonus day is saved at once";

  // Killed and started again the same day: nothing more.
  ASSERT_TRUE(game.Restart());
  ASSERT_NO_FATAL_FAILURE(ReachHub());
  EXPECT_EQ(board->loginBonusFlag->bonus_flg, 0);
  EXPECT_EQ(save->data.totalLoginDay, 1);
  EXPECT_EQ(save->data.coinNum, coins);
  game.Step(90);
  EXPECT_FALSE(board->loginBonusPanel->activeSelf());

  // The next server day goes on from day 1.
  server::ServerTime::Set(LocalTime(2026, 3, 3, 9));
  ASSERT_TRUE(game.Restart());
  ASSERT_NO_FATAL_FAILURE(ReachHub());
  EXPECT_EQ(board->loginBonusFlag->is_renzoku, 1);
  EXPECT_EQ(save->data.continueLoginTotal, 2);
  EXPECT_EQ(save->data.totalLoginDay, 2);
  EXPECT_EQ(save->data.coinNum, coins + 100);

  // A day missed starts the streak again; the total still counts.
  server::ServerTime::Set(LocalTime(2026, 3, 5, 9));
  ASSERT_TRUE(game.Restart());
  ASSERT_NO_FATAL_FAILURE(ReachHub());
  EXPECT_EQ(board->loginBonusFlag->is_renzoku, 0);
  EXPECT_EQ(save->data.continueLoginTotal, 1);
  EXPECT_EQ(save->data.totalLoginDay, 3);
}

}  // namespace

namespace {

class LimitedDiamondSaleScene : public LoginBonusScene {
 protected:
  // A diamond price the player cannot pay: the purchase window's check opens the not-enough dialog.
  void BuyWithoutDiamonds() {
    save->data.diamondPoint = 0;
    const auto windows = engine::FindObjectsOfType<BuyDiamondWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_FALSE(windows.front()->CheckCurrency(true, BuyDiamondButton::CurrencyType::Diamond, 50));
    game.Step(2);
    check = windows.front()->checkWindow.get();  // the hub's other purchases have check windows of their own
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->messageWindow->openFlag());
  }

  void CloseDialogs() {
    game.Step(40);  // a window takes no close while its opening tween runs
    check->messageWindow->Close();
    for (auto* window : engine::FindObjectsOfType<BuyDiamondWindow>()) window->window->Close();
    game.Step(40);
  }

  LimitedDiamondSaleDialog& Offer() { return *check->limitedDiamondSaleDialog; }
  int SecondsShown() {
    const std::string text = Offer().leftTimeLabel->text();
    return text.size() == 5 ? std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3)) : -1;
  }

  BuyCheckWindow* check = nullptr;
};

TEST_F(LimitedDiamondSaleScene, TheOfferRunsThirtyMinutesFromTheFirstShortageAfterTheBoardOpened) {
  server::ServerTime::Set(LocalTime(2026, 3, 2, 10));
  ASSERT_TRUE(game.Start());
  ASSERT_NO_FATAL_FAILURE(ReachHub());
  ASSERT_TRUE(game.StepUntil([&] { return board->messageWindow->openFlag(); }, 180));
  game.Step(40);
  board->close();
  game.Step(40);
  EXPECT_FALSE(board->dispFilter->activeSelf()) << "the closed board takes its veil away";
  for (SaleManager* sale : engine::FindObjectsOfType<SaleManager>()) sale->messageWindow->Close();
  game.Step(40);
  ASSERT_NO_FATAL_FAILURE(BuyWithoutDiamonds());
  ASSERT_TRUE(game.StepUntil([&] { return Offer().saleObj->activeSelf(); }))
      << "shown once the store's products arrive";
  game.Step(1);
  EXPECT_GE(SecondsShown(), 29 * 60 + 50) << Offer().leftTimeLabel->text();
  EXPECT_LE(SecondsShown(), 30 * 60);
  ASSERT_NE(Offer().diamondShopItemBase->diamondInfo, std::nullopt);
  EXPECT_EQ(Offer().diamondShopItemBase->diamondInfo->productId, "d_sale");
  EXPECT_TRUE(engine::Prefs::HasKey(LimitedDiamondSaleDialog::DiamondSaleTimeKey));

  // Ten minutes later the same countdown goes on.
  CloseDialogs();
  game.clock->Advance(600);
  ASSERT_NO_FATAL_FAILURE(BuyWithoutDiamonds());
  game.Step(1);
  ASSERT_TRUE(Offer().saleObj->activeSelf());
  EXPECT_GE(SecondsShown(), 19 * 60 + 45) << Offer().leftTimeLabel->text();
  EXPECT_LE(SecondsShown(), 20 * 60);

  // Bought: the panel goes for the rest of the run.
  MainManager::instance->BuySuccessDSale();
  game.Step(1);
  EXPECT_FALSE(Offer().saleObj->activeSelf());
  CloseDialogs();
  ASSERT_NO_FATAL_FAILURE(BuyWithoutDiamonds());
  game.Step(2);
  EXPECT_FALSE(Offer().saleObj->activeSelf());
}

}  // namespace
