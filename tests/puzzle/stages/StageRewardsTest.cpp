// What a result brings beyond its stars: the furniture and skill bonus points, the special
// hamsters that visit by chance, the stage's hamster and treasure, the game-over gift, the
// video-coin offer, and the end of the result running once.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Random.h"
#include "map/LevelMeter.h"
#include "map/LevelUpManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/ORMAccess.h"
#include "puzzle/stages/Score.h"
#include "shops/BuyDiamondButton.h"
#include "shell/LocalizationCustom.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/puzzle/stages/StageSceneFixture.h"

namespace stagetest {
namespace {

using Category = ORMAccess::CategoryType;

// Stage 1 is cleared by its first run; the others end only by force.
std::vector<StageRow> RewardStages() {
  std::vector<StageRow> rows(
      60, StageRow{.colors = 5, .moves = 10, .scoreGoal = 999999, .star1 = 1000000, .star2 = 2000000});
  rows[0] = StageRow{.colors = 5, .moves = 10, .scoreGoal = 1, .star1 = 20000, .star2 = 40000};
  return rows;
}

class StageRewardsTest : public StageSceneTest {
 protected:
  void SetUp() override { StartApp(RewardStages()); }
  void TearDown() override { BuyDiamondWindow::EventBedList.clear(); }
  void Own(Category category, int32_t item) {
    save->SaveDatabase()->InsertDataItem(static_cast<int32_t>(category), item, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  }
  float FurnitureBonus(std::initializer_list<Category> categories) {
    float bonus = 0;
    for (Category c : categories) stage().CheckFurnitureBonus(static_cast<int32_t>(c), bonus);
    return bonus;
  }
  static BuyDiamondButton::ItemType BedRow(int32_t number) {
    for (int32_t t = 0; t < BuyDiamondButton::kRowCount; ++t) {
      const auto& row = BuyDiamondButton::itemList()[static_cast<size_t>(t)];
      if (row.category == BuyDiamondButton::Category::Bed && row.addNum == number)
        return static_cast<BuyDiamondButton::ItemType>(t);
    }
    return BuyDiamondButton::ItemType::Max;
  }
};

TEST_F(StageRewardsTest, FurnitureBonusIsHalfAPercentPerRegularItemAndAnEventItemsPriceInThousandths) {
  EnterStage(2);
  Own(Category::Bed, 5);
  Own(Category::Ground, 5);
  const float bonus = FurnitureBonus({Category::Bed, Category::Ground});
  EXPECT_EQ(bonus, 0.044999998f);  // 0.025 + 0.020 in single precision: the ground's item 5 is its fourth
  stage().furnitureBonus = bonus;
  stage().furnitureFlag = true;
  stage().scoreOrigin = 10000;
  EXPECT_EQ(stage().GetFurnitureBonusPoint(), 440);  // 449.99997 truncated, then floored to tens

  Own(Category::Food, 1);  // the first food is worth nothing
  EXPECT_EQ(FurnitureBonus({Category::Food}), 0.0f);

  // Two event beds numbered 2 and 3; an event bed priced 50 is worth 0.05, a regular bed 6 above
  // both event beds 0.005 x (6 - 2).
  const BuyDiamondButton::ItemType eventBed = BedRow(3);
  ASSERT_NE(eventBed, BuyDiamondButton::ItemType::Max);
  BuyDiamondButton::Row(eventBed)->itemPrice = 50;
  BuyDiamondWindow::EventBedList = {BedRow(2), eventBed};
  Own(Category::Bed, 3);
  EXPECT_FLOAT_EQ(FurnitureBonus({Category::Bed}), 0.05f);
  float regular = 0;
  ASSERT_FALSE(stage().CheckEventShopFurnitureBonus(static_cast<int32_t>(Category::Bed), 6, regular));
}

TEST_F(StageRewardsTest, BonusPointsAreAtLeastTenAndFlooredToTens) {
  EnterStage(2);
  struct Case {
    int32_t score;
    int32_t power;
    int32_t points;
  };
  for (const Case& c : {Case{99, 5, 10}, Case{1000, 5, 50}, Case{1999, 10, 190}, Case{0, 50, 10}}) {
    stage().scoreOrigin = c.score;
    stage().mstSkillScore = Mst_Skill{.power = c.power};
    EXPECT_EQ(stage().GetSkillBonusPoint(), c.points) << c.score << " at " << c.power << " %";
  }
}

TEST_F(StageRewardsTest, ASpecialHamsterVisitsOnlyFromItsFirstStageAndByItsChance) {
  EnterStage(2);
  // The shipped visitors: 30 from stage 15 (5 %), 38 from stage 50 (3 %), 37 at a continue from
  // stage 30 (20 %).
  int visits[2] = {0, 0};
  for (int stageNo : {14, 60}) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      engine::Random::InitState(seed);
      StageModeManager& s = stage();
      s.mst_cat.reset();
      s.mst_catContinue.reset();
      s.specialCatFlag = s.continueSpecialCatFlag = false;
      s.stageNo = stageNo;
      s.InitSpecialCat();
      if (s.specialCatFlag || s.continueSpecialCatFlag) {
        ++visits[stageNo == 60];
        const int32_t id = s.specialCatFlag ? s.mst_cat->id : s.mst_catContinue->id;
        EXPECT_TRUE(id == 30 || id == 37 || id == 38) << id;
        EXPECT_EQ(s.specialCatFlag, id != 37);
      }
    }
  }
  EXPECT_EQ(visits[0], 0);
  EXPECT_GT(visits[1], 0);
  EXPECT_LT(visits[1], 300 * 20 / 100);  // a third of the rolls at most reach the 20 % visitor

  Own(Category::Cat, 30);
  Own(Category::Cat, 37);
  Own(Category::Cat, 38);
  stage().mst_cat.reset();
  stage().InitSpecialCat();
  EXPECT_FALSE(stage().mst_cat.has_value());  // every visitor owned: nobody visits
}

TEST_F(StageRewardsTest, AClearGrantsTheStagesHamsterAndTreasureOnceAndKeepsTheSceneRunning) {
  StageModeManager::stageTreasureItem =
      StageModeManager::StageTreasureItem{static_cast<int32_t>(BuyDiamondButton::Category::Bed), 4, 1};
  data().chancePoint = 5;
  EnterStage(1);
  StageModeManager* playing = &stage();
  ASSERT_TRUE(stage().mst_cat.has_value());
  EXPECT_EQ(stage().mst_cat->id, 1);
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilAnswered([&] { return stage().endFlag && stage().allEndDone; }));
  Step(30);
  EXPECT_EQ(&stage(), playing);  // the treasure reloads nothing
  EXPECT_EQ(data().chancePoint, 5);
  EXPECT_FALSE(StageModeManager::stageTreasureItem.has_value());
  EXPECT_TRUE(stage().itemGetWindow->openFlag());
  EXPECT_TRUE(stage().unlockManager->unlockWindow->openFlag());  // the new hamster's notice
  EXPECT_EQ(stage().unlockManager->unlockItemName->text(),
            LocalizationCustom::Get("450", LocalizationCustom::LocalizeType::Normal));

  // Read back from the database file, as a restarted game reads it.
  ORMAccess* access = save->SaveDatabase();
  ASSERT_EQ(access->GetDataItemList(Category::Cat, 1).size(), 1u);
  const auto beds = access->GetDataItemList(static_cast<int32_t>(Category::Bed));
  ASSERT_EQ(beds.size(), 1u);
  EXPECT_EQ(beds[0].item_id, 4);
  ASSERT_TRUE(StepUntilAnswered([&] {
    for (const auto& entry : Logs("/history/insertUserAction2")) {
      if (Field(entry, "action_category") == "6") return true;
    }
    return false;
  }));

  stage().AllEnd(false);  // the end of the result runs once
  EXPECT_EQ(access->GetDataItemList(static_cast<int32_t>(Category::Bed)).size(), 1u);
}

TEST_F(StageRewardsTest, TheGameOverGiftIsOneDiamondGrantedAndLoggedOnce) {
  EnterStage(2);
  data().diamondPoint = 7;
  stage().gameOverItemGet = true;
  stage().AllEnd(false);
  stage().AllEnd(false);
  stage().CheckItemGet();  // the gift's flag is spent: a second grant is only by a new gift
  EXPECT_FALSE(stage().gameOverItemGet);
  ASSERT_TRUE(StepUntilAnswered([&] { return Logs("/history/insertUserItems").size() >= 2; }));
  // The two posts may reach the server in either order.
  auto records = Logs("/history/insertUserItems");
  std::sort(records.begin(), records.end(),
            [](const auto& a, const auto& b) { return Field(a, "user_state02") < Field(b, "user_state02"); });
  const auto record = records.front();
  EXPECT_EQ(Field(record, "item_category"), "21");
  EXPECT_EQ(Field(record, "item_id"), "2");
  EXPECT_EQ(Field(record, "coin_type"), "2");
  EXPECT_EQ(Field(record, "user_state01"), "1");
  EXPECT_EQ(Field(record, "user_state02"), "7");
  EXPECT_EQ(Field(record, "user_state03"), "8");
  EXPECT_EQ(data().diamondPoint, 9);
  EXPECT_EQ(stage().getItemNum->text(), "x1");
}

TEST_F(StageRewardsTest, TheVideoCoinOfferNeedsAtLeastOneExtraCoinAndNoInterstitial) {
  EnterStage(2);
  StepAnswered(2);  // the header's remote settings are in before the offer's are set
  DiamondShop::VideoCoin.Set(true);
  DiamondShop::VideoCoinDisp.Set(100);
  DiamondShop::VideoCoinParcent.Set(30);
  DiamondShop::VideoCoinStage.Set(0);
  struct Case {
    int32_t coins;
    bool interstitial;
    bool offered;
    int32_t extra;
  };
  for (const Case& c :
       {Case{3, false, false, 0}, Case{4, false, true, 1}, Case{40, true, false, 12}, Case{40, false, true, 12}}) {
    stage().allEndDone = false;
    stage().coinNum = c.coins;
    stage().AllEnd(c.interstitial);
    EXPECT_EQ(stage().adCmButton->activeSelf(), c.offered) << c.coins;
    EXPECT_EQ(stage().adCmCoinNum, c.extra) << c.coins;
  }
  EXPECT_EQ(stage().adCmCoinLabel->text(), "+12");

  data().coinNum = 100;
  stage().AdCmGetCoin();
  EXPECT_EQ(data().coinNum, 112);
  EXPECT_FALSE(stage().adCmButton->activeSelf());
  ASSERT_TRUE(StepUntilAnswered([&] { return !Logs("/history/insertUserAction").empty(); }));
  const auto record = Logs("/history/insertUserAction").front();
  EXPECT_EQ(Field(record, "action_category"), "2000");
  EXPECT_EQ(Field(record, "user_state01"), "12");
  EXPECT_EQ(Field(record, "user_state02"), "112");
}

// A result that reaches the next level: the meter shows the level reached and its fill, and the
// level-up window the two levels and the level's reward.
class StageLevelUpTest : public StageSceneTest {
 protected:
  void SetUp() override {
    StartApp(std::vector<StageRow>(3, StageRow{.colors = 5, .moves = 10, .scoreGoal = 1, .star1 = 2, .star2 = 3}));
  }
};

TEST_F(StageLevelUpTest, AClearThatReachesTheNextLevelShowsTheMeterAndTheLevelsReward) {
  data().stageStars = {3};  // level 2 takes six stars: this clear's three reach it
  data().level = 1;
  save->LoadLevel();
  EnterStage(2);
  const int64_t coins = data().coinNum;
  ASSERT_TRUE(PlayStandingMove());
  ASSERT_TRUE(StepUntilAnswered([&] { return stage().levelUpManager->levelUpWindow->openFlag(); }));
  LevelUpManager& levelUp = *stage().levelUpManager;
  EXPECT_EQ(levelUp.levelText->text(), "1\u3000→\u30002");
  EXPECT_EQ(levelUp.itemSprite->spriteName(), "coin");
  EXPECT_EQ(levelUp.itemNumText->text(), "x 100");
  EXPECT_GE(data().coinNum, coins + 100);
  LevelMeter& meter = *stage().levelMeter;
  EXPECT_TRUE(meter.gameObject()->activeInHierarchy());
  EXPECT_EQ(meter.levelNumLabel->text(), "2");
  EXPECT_FLOAT_EQ(meter.levelMeter->fillAmount(), meter.ratio);
  EXPECT_FALSE(stage().endFlag);  // the sequence ends when the window is closed
}

}  // namespace
}  // namespace stagetest
