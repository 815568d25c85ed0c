// The login-bonus board's day counting and payment over a cycle of days.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "playerdata/DiamondShop.h"
#include "shops/LoginBonus.h"
#include "shops/ShopPrefabs.h"
#include "tests/shops/ShopsFixture.h"

namespace shopstest {
namespace {

using BonusItem = DiamondShop::LoginBonusItem;

// Runs the login-bonus board through single logins and checks the streak, the cells built and the
// sum paid. Cycle gives day d an item of d * 10, so the amount gained reveals which day was paid:
// 30 means day 3. Login loads the cycle and the counters, then calls InitLoginBonus, which builds
// the cells and pays in one go. The board and the player's balances live through a whole test, so
// repeated logins clear old cells and compare balances by difference.
std::vector<BonusItem> Cycle(int days, bool diamonds) {
  std::vector<BonusItem> cycle;
  for (int d = 1; d <= days; ++d)
    cycle.push_back({diamonds, d * 10, "日" + std::to_string(d), "Day " + std::to_string(d)});
  return cycle;
}

class LoginBonusBoard : public ShopsTest {
 protected:
  void SetUp() override {
    Start();
    board = shops::BuildLoginBonus(engine::GameObject::Create("UI Root"), false);
  }

  // One paid first login: the board's counters before, the cycle, the reply's values.
  void Login(const std::vector<BonusItem>& cycle, int32_t rows, int32_t consecutiveBefore, int32_t renzoku,
             int32_t restDay) {
    // InitLoginBonus works from these four values, so they must all be in place before the call.
    DiamondShop::LoginBonusItemList = cycle;
    board->bonusTotalY = rows;
    data().continueLoginTotal = consecutiveBefore;
    LoginBonus::continueFlag = renzoku;
    board->InitLoginBonus(restDay);
  }

  // Counts the cells whose plus badge is switched on, which tells a badge on one day from badges
  // on all.
  int ShownBadges() const {
    int shown = 0;
    for (const auto& cell : board->bonusList) shown += cell->plusBonus->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }

  LoginBonus* board = nullptr;
};

TEST_F(LoginBonusBoard, DaysPayByTheirPlaceInTheCycle) {
  // The first group is the input. In the second, cells is the number built and today is the
  // zero-based index of the paid cell, equal to cells when the day lies beyond them.
  struct Case {
    const char* what;
    int days, rows, before, renzoku, restDay;
    bool diamonds;
    int cells, today, consecutive, diamondGain, coinGain, badges;
  };
  // Worked through: 7 days before plus this one is day 8, and (8 - 1) % 7 = 0, so the first cell
  // pays 10. With 2 before, day 3 pays 30, and 29 days left on the pass add one diamond for 31.
  // Eight days in 3 rows give 8 / 3 = 2 whole columns, so 6 cells; day 4 pays 40, while day 7 has
  // index 6 and no cell.
  const Case cases[] = {
      {"a break starts the streak again", 7, 1, 5, 0, 0, false, 7, 0, 1, 0, 10, 0},
      {"day 8 of a 7-day cycle is its first day", 7, 1, 7, 1, 0, false, 7, 0, 8, 0, 10, 0},
      {"a pass with 29 days adds a diamond", 7, 1, 2, 1, 29, true, 7, 2, 3, 31, 0, 1},
      {"a pass with 30 days adds nothing", 7, 1, 2, 1, 30, true, 7, 2, 3, 30, 0, 0},
      {"a coin day shows the pass but adds no diamond", 7, 1, 2, 1, 29, false, 7, 2, 3, 0, 30, 1},
      {"3 rows of 8 days make 2 columns", 8, 3, 3, 1, 0, false, 6, 3, 4, 0, 40, 0},
      {"a day beyond the cells pays nothing", 8, 3, 6, 1, 0, false, 6, 6, 7, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's cells are removed and the base cell switched on again, so the counts
    // below belong to this case alone.
    for (auto& cell : board->bonusList) engine::GameObject::DestroyImmediate(cell->gameObject());
    board->bonusList.clear();
    board->bonusBase->gameObject()->SetActive(true);
    // Earlier cases have already paid into the same balances, so gains are measured from here.
    const int32_t diamonds = data().diamondPoint, coins = data().coinNum, total = data().totalLoginDay;
    Login(Cycle(c.days, c.diamonds), c.rows, c.before, c.renzoku, c.restDay);
    EXPECT_EQ(board->continueDay, c.consecutive);
    EXPECT_EQ(data().totalLoginDay, total + 1);
    ASSERT_EQ(static_cast<int>(board->bonusList.size()), c.cells);
    EXPECT_EQ(data().diamondPoint - diamonds, c.diamondGain);
    EXPECT_EQ(data().coinNum - coins, c.coinGain);
    EXPECT_EQ(ShownBadges(), c.badges);
    // A day beyond the cells has nothing to tick, and indexing the list with it would run past the
    // end.
    if (c.today < c.cells) {
      EXPECT_TRUE(board->bonusList[static_cast<size_t>(c.today)]->check->gameObject()->activeSelf());
    }
    EXPECT_EQ(board->particleFlag, c.today < c.cells);
  }
  EXPECT_EQ(board->bonusList.front()->gameObject()->name(), "bonus_0_0");
}

TEST_F(LoginBonusBoard, AnEmptyOrNegativeCycleBuildsAndPaysNothing) {
  const int32_t coins = data().coinNum, diamonds = data().diamondPoint;
  Login({}, 1, 0, 1, 0);
  EXPECT_TRUE(board->bonusList.empty());
  // Seven valid days but zero rows leave no room for a cell, so nothing is built or paid.
  Login(Cycle(7, false), 0, 0, 1, 0);
  EXPECT_TRUE(board->bonusList.empty());
  std::vector<BonusItem> hostile = Cycle(7, true);
  // With no days before, this login is day 1, the one holding -100. The whole board is refused,
  // although the other six days are valid, and no balance goes down.
  hostile[0].itemNum = -100;
  Login(hostile, 1, 0, 1, 0);
  EXPECT_TRUE(board->bonusList.empty());
  EXPECT_EQ(data().coinNum, coins);
  EXPECT_EQ(data().diamondPoint, diamonds);
}

TEST_F(LoginBonusBoard, TheRouletteBoardRoundTripsAndADamagedOneReadsEmpty) {
  // The names are not ASCII, so the round trip also covers text encoding.
  const std::vector<RouletteManager::RouletteList> list = {{1, 1, "コイン50枚", 30, 1, 0, 50},
                                                           {2, 1, "ダイヤ", 70, 21, 0, 1}};
  LoginBonus::SerializeRouletteList(list);
  const auto back = LoginBonus::DeserializeRouletteList();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].name, "コイン50枚");
  EXPECT_EQ(back[1].e_cat, 21);
  // In turn: an object where a list is expected, a list whose id is text instead of a number, and
  // text that is not JSON. Each must read as an empty list rather than throw or give partial
  // entries.
  for (const char* damaged : {"{\"id\":1}", "[{\"id\":\"x\"}]", "not json"}) {
    engine::Prefs::SetString(LoginBonus::rouletteListKey, damaged);
    EXPECT_TRUE(LoginBonus::DeserializeRouletteList().empty()) << damaged;
  }
}

}  // namespace
}  // namespace shopstest
