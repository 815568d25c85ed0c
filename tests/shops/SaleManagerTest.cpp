// Timed sales: which campaign a player is offered (conditions, versions, rounds, records), the
// offer's texts and the bundle's reading.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "playerdata/MasterRows.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "shops/SaleManager.h"
#include "tests/shops/ShopsFixture.h"
#include "toolkit/device/Global.h"

namespace shopstest {
namespace {

using Condition = SaleManager::ConditionsType;

// Tries SaleManager on hand-made rows. Campaign gives a valid baseline row, a test alters the
// fields it cares about, and Offered stores the rows in the save record, runs Check and reads back
// which id is held behind a visible button. BuyDiamond acts on that held offer, so it follows
// Offered, and its effects are read from the save data and the item table. The day set through Day
// stays in force until the next Day call, so it has to come before Offered.
Mst_Sale Campaign(int32_t id, int32_t condition, int32_t number, int32_t loop = 0) {
  Mst_Sale sale;
  sale.id = id;
  sale.item_info = "1_0_100";
  sale.before = 300;
  sale.after = 200;
  sale.conditions_1 = condition;
  sale.conditions_1_num = number;
  sale.loop = loop;
  sale.need_ver = 304;
  sale.sale_time = 3600;
  return sale;
}

class SaleManagerTest : public ShopsTest {
 protected:
  void SetUp() override {
    Start();
    sale = engine::GameObject::Create("SaleManager")->AddComponent<SaleManager>();
    sale->saleButton = engine::GameObject::Create("SaleButton");
    sale->restTimeButtonLabel = engine::GameObject::Create("RestTime")->AddComponent<ui::Label>();
    sale->offLabel = engine::GameObject::Create("Off")->AddComponent<ui::Label>();
    sale->buyDiamondButtonDummy = sale->gameObject()->AddComponent<BuyDiamondButton>();
    // Day counts from this time, so it must be set before the first Day call; Day(3) then gives 4
    // March, 12:01.
    save->userInsertTime = engine::DateTime::FromCivil(2026, 3, 1, 12);
    Day(0);
  }

  void Day(int days) { save->serverNowTime = save->userInsertTime.AddDays(days).AddSeconds(60); }

  // The id of the campaign offered from these rows, or 0.
  int32_t Offered(std::vector<Mst_Sale> rows) {
    save->mstSaleList = std::move(rows);
    sale->Check();
    // The button enters Check in whatever state the last call left, so tests that move the day
    // switch it off first.
    return sale->saleButton->activeSelf() && sale->sale ? sale->sale->id : 0;
  }

  SaleManager* sale = nullptr;
};

TEST_F(SaleManagerTest, EachConditionComparesItsOwnValue) {
  data().totalLoginDay = 5;
  data().continueLoginTotal = 3;
  data().isPurchase = 1;
  data().catCapacityCurrent = 4;
  data().playTime = 7200;
  // Two results put the player at stage 3: the table expects 3 (2 + 1) to be met and 4 not.
  data().stageStars = {3, 2};
  Global::country = "JP";
  save->currentLevel = Mst_Level{};
  save->currentLevel->id = 12;
  struct Case {
    int32_t condition, number;
    bool met;
  };
  // Condition 1 wants the exact day, so 1 fails on day 0, while 2, 3, 4, 5, 13 and 14 accept any
  // number up to the player's value. Conditions 0, 57 and 99 are expected to count as met.
  const Case cases[] = {
      {1, 0, true},     {1, 1, false},     {2, 5, true},   {2, 6, false}, {3, 3, true},
      {3, 4, false},    {4, 12, true},     {4, 13, false}, {5, 3, true},  {5, 4, false},
      {6, 0, false},    {7, 0, true},      {8, 1, true},   {8, 2, false}, {9, 0, true},
      {10, 0, false},   {11, 0, true},     {12, 0, true},  {13, 4, true}, {13, 5, false},
      {14, 7200, true}, {14, 7201, false}, {99, 0, true},  {0, 0, true},  {57, 1000, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sale->CheckConditions(c.condition, c.number, 0, 0), c.met) << c.condition << " with " << c.number;
  }
  save->currentLevel.reset();
  EXPECT_FALSE(sale->CheckConditions(4, 0, 0, 0)) << "no level row: not met";
  data().stageStars.clear();
  EXPECT_TRUE(sale->CheckConditions(5, 1, 0, 0)) << "stage 1 needs no star result";
  Global::country = "us";
  EXPECT_FALSE(sale->CheckConditions(9, 0, 0, 0));
  EXPECT_TRUE(sale->CheckConditions(10, 0, 0, 0));
}

TEST_F(SaleManagerTest, TheFirstQualifyingRowWinsAndVersionsAndLoopsAreChecked) {
  Mst_Sale future = Campaign(1, 1, 0);
  future.need_ver = 305;
  // Neither of its conditions is 1, the one tied to the registration day, so a loop of 7 has no
  // day to count rounds from.
  Mst_Sale loopWithoutDay = Campaign(2, 2, 0, 7);
  loopWithoutDay.conditions_2 = 3;
  // Rows 3 and 4 both qualify; the earlier one in the list is taken.
  EXPECT_EQ(Offered({future, loopWithoutDay, Campaign(3, 1, 0), Campaign(4, 1, 0)}), 3);
  Mst_Sale current = Campaign(5, 1, 0);
  current.need_ver = 304;
  EXPECT_EQ(Offered({current}), 5);
  Mst_Sale negative = Campaign(6, 1, 0);
  negative.after = -50;
  EXPECT_EQ(Offered({negative}), 0) << "a negative sale price would add diamonds";
  Mst_Sale badBundle = Campaign(7, 1, 0);
  // The first entry is valid by itself, so it is the 999 entry that withdraws the whole row.
  badBundle.item_info = "21_0_50,999_0_5";
  EXPECT_EQ(Offered({badBundle}), 0);
  EXPECT_EQ(Offered({}), 0);
}

TEST_F(SaleManagerTest, AOneTimeOfferShowsOnItsDayOnlyAndNotOnceBought) {
  // The days on either side of 3 show that a row without a loop needs the exact day, not at least
  // that day.
  for (int day : {2, 3, 4}) {
    Day(day);
    sale->saleButton->SetActive(false);
    EXPECT_EQ(Offered({Campaign(10, 1, 3)}) == 10, day == 3) << "day " << day;
  }
  Day(3);
  data().diamondPoint = 1000;
  ASSERT_EQ(Offered({Campaign(10, 1, 3)}), 10);
  // Pays the row's 200 diamonds and grants its bundle 1_0_100, which is 100 coins.
  sale->BuyDiamond();
  EXPECT_EQ(data().coinNum, 100);
  EXPECT_EQ(Offered({Campaign(10, 1, 3)}), 0);
  const auto row = access->GetDataItemOne(SaleManager::SaleCategory, 10, 0);
  ASSERT_TRUE(row);
  // A use_flag of 1 marks the offer as bought, and state06 keeps the price paid.
  EXPECT_EQ(row->use_flag, 1);
  EXPECT_EQ(row->state06, 200);
}

TEST_F(SaleManagerTest, ALoopingOfferComesBackEveryLoopDaysInRounds) {
  data().diamondPoint = 1000;
  const Mst_Sale weekly = Campaign(20, 1, 3, 7);
  struct Step {
    int day;
    int32_t offered, round;
    bool buy;
  };
  // Rounds start on day 3 and every 7 days after: day 10 is (10 - 3) / 7 + 1 = round 2 and day 17
  // is round 3. Day 10 stands twice because the purchase in its first step must hide the offer in
  // the second.
  const Step steps[] = {
      {2, 0, 0, false}, {3, 20, 1, false}, {4, 0, 0, false}, {10, 20, 2, true}, {10, 0, 0, false}, {17, 20, 3, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE("day " + std::to_string(step.day));
    Day(step.day);
    sale->saleButton->SetActive(false);
    EXPECT_EQ(Offered({weekly}), step.offered);
    if (step.offered != 0) {
      EXPECT_EQ(sale->identityNo, step.round);
    }
    if (step.buy) sale->BuyDiamond();
    // A round not bought runs out before the next day of the table.
    if (!step.buy && step.offered != 0) {
      save->GetSaleRestTime(20)->restTime = 0;
      save->RemoveSaleRestTime(20, false);
    }
  }
}

TEST_F(SaleManagerTest, ALoopingOfferWithoutItsOwnLengthCanBeBoughtAgainTheSameDay) {
  data().diamondPoint = 1000;
  Mst_Sale weekly = Campaign(21, 1, 3, 7);
  // With no length of its own the row relies on end_time; day 3 is 4 March, well before it.
  weekly.sale_time = 0;
  weekly.end_time = "2026-03-30 00:00:00";
  Day(3);
  ASSERT_EQ(Offered({weekly}), 21);
  sale->BuyDiamond();
  // Hidden by hand so that only a new Check can bring the offer back.
  sale->saleButton->SetActive(false);
  EXPECT_EQ(Offered({weekly}), 21);
}

TEST_F(SaleManagerTest, PricesTimesAndBundlesReadAsShown) {
  // 100 off 300 is 33.3, shown as 33; a former price of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(SaleManager::PercentOff(300, 200), 33);
  EXPECT_EQ(SaleManager::PercentOff(0, 200), 0);
  EXPECT_EQ(SaleManager::PercentOff(100, 100), 0);
  EXPECT_EQ(SaleManager::RestTimeText(59), "00:00:59");
  EXPECT_EQ(SaleManager::RestTimeText(3 * 3600 + 62), "03:01:02");
  // From a day upwards the text starts with the day count, 1 for 25 hours; the second check asks
  // for something after the digit without fixing its wording.
  EXPECT_EQ(SaleManager::RestTimeText(25 * 3600).rfind("1", 0), 0u);
  EXPECT_NE(SaleManager::RestTimeText(25 * 3600), "1");

  // The last entry, 7, lacks the three fields and is skipped, leaving two items.
  const auto bundle = SaleManager::ParseItemInfo("21_0_50,41_5_0,7");
  ASSERT_TRUE(bundle);
  ASSERT_EQ(bundle->size(), 2u);
  EXPECT_EQ((*bundle)[0], (SaleManager::ItemInfo{shops::Category::Diamond, 0, 50}));
  EXPECT_EQ((*bundle)[1], (SaleManager::ItemInfo{shops::Category::Cat, 5, 0}));
  // Unreadable entries are dropped one by one, which leaves an empty list; a readable entry with a
  // forbidden value, as in the next two checks, voids the whole bundle.
  EXPECT_EQ(SaleManager::ParseItemInfo("x_y_z,,1__3")->size(), 0u);
  EXPECT_FALSE(SaleManager::ParseItemInfo("21_0_-5"));
  EXPECT_FALSE(SaleManager::ParseItemInfo("41_0_0"));

  data().diamondPoint = 250;
  Mst_Sale offer = Campaign(30, 1, 0);
  offer.item_info = "21_0_50,41_5_0,7";
  ASSERT_EQ(Offered({offer}), 30);
  EXPECT_EQ(sale->offLabel->text(), "33%OFF");
  sale->BuyDiamond();
  EXPECT_EQ(data().diamondPoint, 250 - 200 + 50);
  // Either lookup will do, so the test does not depend on the third key the hamster is stored
  // under.
  EXPECT_TRUE(access->GetDataItemOne(static_cast<int32_t>(ORMAccess::CategoryType::Cat), 5, 0) ||
              !access->GetDataItemList(ORMAccess::CategoryType::Cat, 5).empty());
}

TEST_F(SaleManagerTest, TooFewDiamondsTakeNothingAndGrantNothing) {
  data().diamondPoint = 150;
  ASSERT_EQ(Offered({Campaign(40, 1, 0)}), 40);
  sale->BuyDiamond();
  EXPECT_EQ(data().diamondPoint, 150);
  EXPECT_EQ(data().coinNum, 0);
  const auto row = access->GetDataItemOne(SaleManager::SaleCategory, 40, 0);
  ASSERT_TRUE(row) << "the showing is recorded";
  // Showing an offer already writes its row, so a row's presence does not mean a purchase; the
  // flag has to be read.
  EXPECT_LT(row->use_flag, 1);
}

}  // namespace
}  // namespace shopstest
