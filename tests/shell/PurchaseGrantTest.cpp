// The app-wide manager as the purchase listener: what each product grants, its revenue report, and
// a store transaction granted once even when the store delivers it again.
#include <gtest/gtest.h>

#include "device/Attribution.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "tests/support/GameRun.h"

namespace {

// The transaction id is what tells purchases apart: the same id again is the same purchase
// delivered twice, while a new id is a new purchase even of the same product.
QM::Purchase::PurchaseJson Bought(const std::string& productId, const std::string& transactionId) {
  QM::Purchase::PurchaseJson p;
  p.productId = productId;
  p.transactionId = transactionId;
  p.status = 0;
  return p;
}

class PurchaseGrant : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntilScene("Title"));
    manager = MainManager::instance.get();
    ListTheStore();
  }
  // The store's list as the diamond store window fills it: "diamond3" is 500 diamonds at 610 yen.
  static void ListTheStore() {
    DiamondShop::diamondInfoList.clear();
    DiamondShop::DiamondInfo pack;
    pack.productId = "diamond3";
    pack.num = 500;
    pack.valueJP = 610;
    DiamondShop::diamondInfoList.push_back(pack);
    DiamondShop::ItemPackNum = 3;
  }
  SaveData::Data& data() { return SaveData::instance->data; }

  testsupport::GameRun game;
  MainManager* manager = nullptr;
};

TEST_F(PurchaseGrant, EachProductGrantsItsGoodsSavesThemAndReportsItsRevenue) {
  struct Case {
    const char* product;
    int32_t diamonds, lives, continues, eventContinues, hammers, purchases, revenue;
  };
  // The diamond packs depend on the store's list: diamond3 is in it and gives 500 at 610, while
  // diamond1 is not and gives nothing at revenue 0. The sale, ticket and bonus products grant
  // their goods without being listed.
  const Case cases[] = {
      {"diamond3", 500, 0, 0, 0, 0, 1, 610},
      {"lifepoint", 0, 5, 0, 0, 0, 0, 99},
      {"continueticket", 0, 0, 1, 0, 0, 0, 99},
      {"eventcontinueticket", 0, 0, 0, 1, 0, 0, 99},
      {"starterpack", 25, 0, 0, 0, 3, 0, 240},
      {"d_sale", 13, 0, 0, 0, 0, 1, 120},
      {"monthly_login_bonus", 10, 0, 0, 0, 0, 1, 370},
      {"diamond1", 0, 0, 0, 0, 0, 0, 0},  // not in the store's list: nothing
      {"unknown_pack", 0, 0, 0, 0, 0, 0, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    // This has to be a copy, not a reference. Goods pile up from case to case, so a row can only
    // be compared with the difference its own purchase made.
    const SaveData::Data before = data();
    bool completed = false;
    manager->SetBuySuccessAction([&] { completed = true; });
    const int reports = device::Attribution::log().Count("TrackRevenue");
    data().itemPack = 1;
    // The counter gives each case its own id, GPA.1000-1 to GPA.1000-9. With a repeated id the
    // grant would be refused as already made, and the row would fail for the wrong reason.
    manager->OnPurchaseSeccess(Bought(c.product, "GPA.1000-" + std::to_string(++n)));
    SCOPED_TRACE(c.product);
    EXPECT_EQ(data().diamondPoint - before.diamondPoint, c.diamonds);
    EXPECT_EQ(data().chancePoint - before.chancePoint, c.lives);
    EXPECT_EQ(data().continuePoint - before.continuePoint, c.continues);
    EXPECT_EQ(data().eventContinueTicket - before.eventContinueTicket, c.eventContinues);
    EXPECT_EQ(data().hammerPoint - before.hammerPoint, c.hammers);
    EXPECT_EQ(data().isPurchase - before.isPurchase, c.purchases);
    EXPECT_TRUE(completed) << "the buying screen's action runs, also for a product that matched nothing";
    // Exactly one report is due for each purchase, also for the two that grant nothing; theirs
    // carries revenue 0.
    ASSERT_EQ(device::Attribution::log().Count("TrackRevenue"), reports + 1);
    const auto report = device::Attribution::log().Last("TrackRevenue");
    ASSERT_EQ(report.size(), 4u);
    EXPECT_EQ(std::stod(report[1]), c.revenue);
    EXPECT_EQ(report[2], "JPY");
    if (c.diamonds > 0) {
      // The value is read back from the save as well, since diamonds held only in memory would be
      // lost if the app were killed.
      EXPECT_EQ(game.SaveInt(SaveData::tbl_data_int_index::diamondPoint), data().diamondPoint) << "saved";
    }
  }
  EXPECT_EQ(data().itemPack, 1) << "set back by the loop";
  // These goods have no column in the table, so they are checked once, as totals after all nine
  // cases.
  EXPECT_EQ(data().rainbowPoint, 3);
  EXPECT_EQ(SaveData::instance->monthlyBonusRestDay, 30);
}

TEST_F(PurchaseGrant, ATransactionDeliveredAgainGrantsNothingEvenAfterARestart) {
  manager->OnPurchaseSeccess(Bought("diamond3", "GPA.2000-1"));
  manager->OnPurchaseSeccess(Bought("diamond3", "GPA.2000-1"));  // reported twice
  EXPECT_EQ(data().diamondPoint, 500);

  // The app is killed after the grant, before the store heard of it; the store delivers again.
  ASSERT_TRUE(game.Restart());
  ASSERT_TRUE(game.RunUntilScene("Title"));
  EXPECT_EQ(SaveData::instance->data.diamondPoint, 500);
  // The list is filled before the repeat arrives, so the repeat is refused for its transaction id
  // and not because diamond3 is unknown.
  ListTheStore();
  // The fixture's manager pointer was taken in the first run, so after the restart the manager has
  // to be reached through instance.
  MainManager::instance->OnPurchaseSeccess(Bought("diamond3", "GPA.2000-1"));
  EXPECT_EQ(SaveData::instance->data.diamondPoint, 500);
  // A new id for the same product must be granted, 500 + 500 = 1000. The check against repeats
  // goes by transaction and does not block the product.
  MainManager::instance->OnPurchaseSeccess(Bought("diamond3", "GPA.2000-2"));
  EXPECT_EQ(SaveData::instance->data.diamondPoint, 1000);
}

}  // namespace
