// The header bar's values: time texts, lives and their timer, the diamond reservation walk, coins,
// hamsters, badges and the starter-pack offer, each read from the record frame by frame.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "map/Heart.h"
#include "playerdata/DiamondShop.h"
#include "shell/Header.h"
#include "tests/shell/HubFixture.h"
#include "toolkit/device/Global.h"

namespace {

using shelltest::HubTest;

// Checks both time formats on the same seconds. Fractions are cut, not rounded: 59.9 gives 00:59.
// 3725.5 s is 62 minutes 5 s, or 1 h 2 min 5 s. The minutes text has no upper limit, while 230400
// s is 64 hours and shows as 04, because 64 wraps at 60; 24 hours stay 24.
TEST(HeaderTimeTexts, MinutesAreUnboundedAndHoursWrapAtSixty) {
  struct Case {
    float seconds;
    const char* minutes;
    const char* hours;
  };
  const Case cases[] = {
      {59.9f, "00:59", "00:00:59"},   {0.4f, "00:00", "00:00:00"},     {7200, "120:00", "02:00:00"},
      {3725.5f, "62:05", "01:02:05"}, {230400, "3840:00", "04:00:00"}, {86400, "1440:00", "24:00:00"},
      {0, "00:00", "00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Header::MinutesText(c.seconds), c.minutes) << c.seconds;
    EXPECT_EQ(Header::HoursText(c.seconds), c.hours) << c.seconds;
  }
  // A timer stored as +∞ or as not-a-number gives a text, never undefined behaviour.
  EXPECT_FALSE(Header::MinutesText(std::numeric_limits<float>::infinity()).empty());
  // Converting not-a-number or infinity to an integer is undefined in C++, so both need handling
  // before the cast. Not-a-number must read as zero; for infinity just a non-empty text is
  // required.
  EXPECT_EQ(Header::MinutesText(std::numeric_limits<float>::quiet_NaN()), "00:00");
}

TEST_F(HubTest, LivesAndTheirTimerFollowTheRecord) {
  Header& bar = LoadHub("StageSelect000");
  struct Case {
    int32_t lives;
    int32_t flying;
    int32_t extra;
    float nextLife;
    float freePlay;
    const char* count;
    const char* timer;
  };
  // The count is lives less those still flying in, held at 0: 4 - 1 gives 3, and 0 - 2 gives 0.
  // Running free play takes the timer label over, so 125.5 s shows 02:05 and not the 20:00 of the
  // next life.
  const Case cases[] = {
      {0, 2, 0, 59.9f, 0, "0", "00:59"},    // never negative, whatever is still flying in
      {4, 1, 0, 1799.0f, 0, "3", "29:59"},  // a bought life still in the air
      {5, 0, 2, 600.0f, 0, "5", "FULL"},    // full at the base maximum though refilling to 7
      {7, 0, 2, 600.0f, 0, "7", "FULL"},   {0, 0, 0, 1200.0f, 125.5f, "", "02:05"},  // free play: its time, no count
  };
  for (const Case& c : cases) {
    data().chancePoint = c.lives;
    data().addChance = c.extra;
    data().addChanceTimer = c.nextLife;
    data().stageFreeTimer = c.freePlay;
    Heart::HeartAnimeNum = c.flying;
    // One frame is enough for both labels to follow, since they are read from the record anew
    // rather than updated by events.
    Step();
    EXPECT_EQ(bar.heartLabel->text(), c.count) << c.lives << " lives, " << c.freePlay << " s free";
    EXPECT_EQ(bar.timerLabel->text(), c.timer) << c.lives << " lives, " << c.freePlay << " s free";
  }
}

TEST_F(HubTest, ReservedDiamondsWalkOneAFrameAndBack) {
  data().diamondPoint = 100;
  Header& bar = LoadHub("StageSelect000");
  EXPECT_EQ(bar.diamondNum->text(), "100");
  EXPECT_FALSE(bar.diamondNumDummy->gameObject()->activeSelf());

  // diamondDummy is the target and diamondDummyNow the amount shown as reserved, which moves one a
  // frame towards it. After 10 frames it is 10 of 30, and the label reads 100 - 10 = 90; the
  // record's own 100 is not spent.
  bar.diamondDummy = 30;
  Step(10);
  EXPECT_TRUE(bar.diamondNumDummy->gameObject()->activeSelf());
  EXPECT_FALSE(bar.diamondNum->gameObject()->activeSelf());
  EXPECT_EQ(bar.diamondNumDummy->text(), "90");
  EXPECT_EQ(bar.diamondDummyNow, 10);

  bar.diamondDummy = 0;  // the booster unticked
  Step();
  EXPECT_EQ(bar.diamondNumDummy->text(), "91");
  // The way back takes as many frames as were walked: 91 after the first, 99 after nine and 100
  // after ten. The reserved label stays up for that tenth frame.
  Step(8);
  EXPECT_EQ(bar.diamondNumDummy->text(), "99");
  Step();
  EXPECT_EQ(bar.diamondDummyNow, 0);
  EXPECT_EQ(bar.diamondNumDummy->text(), "100");
  Step();  // both fields 0: the normal count again
  EXPECT_FALSE(bar.diamondNumDummy->gameObject()->activeSelf());
  EXPECT_TRUE(bar.diamondNum->gameObject()->activeSelf());
  // With no reservation left the normal label takes the record's value in one step, without
  // walking from 100 to 70.
  data().diamondPoint = 70;
  Step();
  EXPECT_EQ(bar.diamondNum->text(), "70");
}

TEST_F(HubTest, CoinsHamstersAndBadgesFollowEveryFrame) {
  data().coinNum = 1250;
  data().catCapacityCurrent = 12;
  data().playgroundCatCapacityCurrent = 4;
  // The hamster count comes from a CageManager static while the capacity comes from the saved
  // record; the label joins the two.
  CageManager::catNum = 7;
  Header& bar = LoadHub("Cage");
  EXPECT_EQ(bar.coinNum->text(), "1250");
  EXPECT_EQ(bar.catNum->text(), "7/12");
  EXPECT_FALSE(bar.saleSprite->gameObject()->activeSelf());
  EXPECT_FALSE(bar.catNewAnimation->activeSelf());

  data().coinNum = 90;
  CageManager::catNum = 8;
  DiamondShop::SaleFlag = true;
  DiamondShop::CoinSaleFlag = true;
  DiamondShop::HeartSale.Set(true);
  // One set entry anywhere in the list is enough to light the new-hamster badge.
  CatSelectWindow::newFlagList = {0, 0, 1};
  Step();
  EXPECT_EQ(bar.coinNum->text(), "90");
  EXPECT_EQ(bar.catNum->text(), "8/12");
  EXPECT_TRUE(bar.saleSprite->gameObject()->activeSelf());
  EXPECT_TRUE(bar.saleAnimation->activeSelf());
  EXPECT_TRUE(bar.coinSaleSprite->gameObject()->activeSelf());
  EXPECT_TRUE(bar.coinSaleAnimation->activeSelf());
  EXPECT_TRUE(bar.lifeSaleAnimation->activeSelf());
  EXPECT_TRUE(bar.catNewAnimation->activeSelf());

  bar.dressUpFlag = true;  // the playground's places, and no new-hamster badge there
  Step();
  // The capacity switches from 12 to the playground's 4 while the count stays 8. The count is not
  // limited to the capacity, so 8/4 is a valid text.
  EXPECT_EQ(bar.catNum->text(), "8/4");
  EXPECT_FALSE(bar.catNewAnimation->activeSelf());
}

TEST_F(HubTest, StarterPackPriceFollowsTheCountry) {
  Global::country = "JP";
  Header& bar = LoadHub("StageSelect000");
  EXPECT_EQ(bar.startersalePriceLabel->text(), DiamondShop::ItemPackDesJp);
  // The country changes without a reload, so the price text must be chosen again each frame and
  // not just when the bar is built.
  Global::country = "US";
  Step();
  EXPECT_EQ(bar.startersalePriceLabel->text(), DiamondShop::ItemPackDesEn);
}

class StarterPackOfferTest : public HubTest {
 protected:
  // Fills the record with that many stages of three stars each; the offer's stage condition is
  // tested through the length of this list.
  void Played(int stages) { data().stageStars.assign(static_cast<size_t>(stages), 3); }
};

TEST_F(StarterPackOfferTest, StartsOnceOnTheMapAfterEnoughStages) {
  DiamondShop::FirstSaleFlag.Set(true);
  // 17 is the smallest count that brings the offer; the table in the next test holds 16 as
  // refused.
  Played(17);
  Header& bar = LoadHub("StageSelect000");
  EXPECT_TRUE(bar.saleWindowOpenFlag);
  EXPECT_EQ(data().itemPack, 1);
  // 86400 s is 24 hours, which the hours format shows as 24:00:00 because its wrap comes at 60 and
  // not at 24.
  EXPECT_FLOAT_EQ(data().StarterTimer, 86400.0f);
  EXPECT_TRUE(bar.saleButton->activeSelf());
  EXPECT_EQ(bar.startersaleTimerLabel->text(), "24:00:00");
  EXPECT_EQ(bar.startersaleTimerLabel2->text(), "24:00:00");
  EXPECT_FALSE(bar.saleWindow->openFlag());  // the bar never opens the window itself

  // The map opens the window; the bar closes it once the countdown is over, and the countdown
  // labels keep their last text.
  data().StarterTimer = 1.5f;
  bar.saleWindow->Open();
  Step();
  // 1.5 s is cut to 1. This is the text that must still stand after the countdown ends, as the
  // last check shows.
  EXPECT_EQ(bar.startersaleTimerLabel->text(), "00:00:01");
  data().StarterTimer = 0;
  Step();
  EXPECT_FALSE(bar.saleWindow->openFlag());
  EXPECT_FALSE(bar.saleButton->activeSelf());
  EXPECT_EQ(bar.startersaleTimerLabel->text(), "00:00:01");
}

TEST_F(StarterPackOfferTest, NotMadeWhenAnyConditionFails) {
  struct Case {
    const char* name;
    const char* scene;
    bool flag;
    int stages;
    int32_t itemPack;
    float timer;
  };
  // Each row breaks one condition and meets the others, so a wrongly made offer points to the
  // check that failed. The conditions are the sale flag, more than 16 stages, the map scene, an
  // itemPack that does not mark an earlier offer, and no running countdown.
  const Case cases[] = {
      {"switched off", "StageSelect000", false, 17, -1, 0},
      {"16 stages", "StageSelect000", true, 16, -1, 0},
      {"cage", "Cage", true, 17, -1, 0},
      {"ran out before", "StageSelect000", true, 17, 3, 0},
      {"countdown running", "StageSelect000", true, 17, -1, 50},
  };
  for (const Case& c : cases) {
    DiamondShop::FirstSaleFlag.Set(c.flag);
    Played(c.stages);
    data().itemPack = c.itemPack;
    data().StarterTimer = c.timer;
    Header& bar = LoadHub(c.scene);
    EXPECT_FALSE(bar.saleWindowOpenFlag) << c.name;
    // A refused offer must leave the record as it was; a changed itemPack or timer would alter
    // what later loads decide.
    EXPECT_EQ(data().itemPack, c.itemPack) << c.name;
    EXPECT_FLOAT_EQ(data().StarterTimer, c.timer) << c.name;
  }
}

TEST_F(HubTest, StarterPackButtonSitsWhereTheSceneSays) {
  // A running countdown is what keeps the button shown, so its place can be compared in all three
  // layouts.
  data().StarterTimer = 100;
  Header& bar = LoadHub("Cage");
  EXPECT_EQ(bar.saleButton->transform().localPosition(), bar.salePosCageNormal);
  // The move to the dress-up place happens within the same scene, so the position has to be set
  // again while the bar runs and not just on load.
  bar.dressUpFlag = true;
  Step();
  EXPECT_EQ(bar.saleButton->transform().localPosition(), bar.salePosCageDressUp);
  Header& map = LoadHub("StageSelect000");
  EXPECT_EQ(map.saleButton->transform().localPosition(), map.salePosStageSelectNormal);
}

}  // namespace
