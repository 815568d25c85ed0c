// The cage level on a small training table, the wheel's turning power over time, wishes and
// medicine, and taking an achievement's reward.

#include <gtest/gtest.h>

#include "cage/BowlManager.h"
#include "cage/TrainingLevelManager.h"
#include "cage/WheelManager.h"
#include "engine/GameObject.h"
#include "online/RankingManager.h"
#include "playerdata/DiamondShop.h"
#include "shops/AchieveManager.h"
#include "shops/BuyDiamondButton.h"
#include "shops/BuyDiamondWindow.h"
#include "tests/cage/CageSceneFixture.h"

namespace cagetest {
namespace {

using Category = ORMAccess::CategoryType;
using M = CatManager::MotionType;

// Three levels: 10 and 20 experience end levels 1 and 2; level 1 pays 50 coins when left, level 2
// three diamonds; the last row's experience is the cap.
const std::vector<Mst_Training> kTraining = {{1, 10, 5, 2, 50}, {2, 20, 6, 1, 3}, {3, 30, 8, 0, 0}};

// Level() reads the cage pointer that OpenCage fills and Restart clears, so it may be called only
// between those two.
class CageLevelTest : public CageSceneTest {
 protected:
  TrainingLevelManager* Level() { return cage->trainingLevelManager.get(); }
};

// The award takes experience from 9 to 21, past the ends at 10 and 20, so the level goes from 1
// straight to 3. Row 0's 50 coins are paid, but the three diamonds of the level passed on the way
// are not.
TEST_F(CageLevelTest, AnAwardPastTwoLevelsPaysTheLeftLevelsRewardRefillsSavesAndPosts) {
  StartGame();
  OpenCage();
  save->trainingList = kTraining;
  data().trainingExp = 9;
  data().trainingStaminaTimer = 180;
  const int32_t coins = data().coinNum, diamonds = data().diamondPoint;
  // The flag is static and outlives the scene, so it is cleared here; true below can then come
  // only from this award.
  RankingManager::cageLevelScoreSent = false;
  Level()->AddLevelPoint(12, false, {}, engine::Vector3::one());
  EXPECT_EQ(TrainingLevelManager::ChangeLevelNum(), 3);
  EXPECT_EQ(data().coinNum, coins + 50);  // row 0 only, however many levels were passed
  EXPECT_EQ(data().diamondPoint, diamonds);
  EXPECT_FLOAT_EQ(data().trainingStaminaTimer, 8 * 180.0f);  // the new level's capacity
  EXPECT_TRUE(RankingManager::cageLevelScoreSent);
  EXPECT_TRUE(Level()->levelUpWindow->openFlag());
  // After the restart data() reads the save record built by the new run, so the two values below
  // come from storage and not from the objects that took the award.
  Restart();
  EXPECT_EQ(data().trainingExp, 21);
  EXPECT_EQ(data().coinNum, coins + 50);
}

TEST_F(CageLevelTest, ExperienceStopsAtTheLastRowOnceReached) {
  StartGame();
  OpenCage();
  save->trainingList = kTraining;
  data().trainingStaminaTimer = 5 * 180;
  // The cap of 30 is tested against the experience before the award: 28 is below it and gets all
  // 5, ending at 33, while 30 stays at 30 and 45 is pulled back to 30.
  const struct { int32_t before, award, after; } cases[] = {{28, 5, 33}, {30, 5, 30}, {45, 1, 30}};
  for (const auto& c : cases) {
    data().trainingExp = c.before;
    Level()->AddLevelPoint(c.award, false, {}, engine::Vector3::one());
    EXPECT_EQ(data().trainingExp, c.after) << "from " << c.before;
  }
}

TEST_F(CageLevelTest, TheStaminaClockShowsMinutesAndSecondsAndFreeStrokesPastAnHour) {
  StartGame();
  OpenCage();
  save->trainingList = kTraining;
  const struct {
    float stamina, strokeFree;
    const char* text;
  } cases[] = {{179.0f, 0, "00:01"}, {900.0f - 61, 0, "01:01"}, {100.0f, 0, "01:20"}, {0, 3725, "62:05"}};
  for (const auto& c : cases) {
    data().trainingStaminaTimer = c.stamina;
    data().strokeFreeTimer = c.strokeFree;
    Frames(1);
    EXPECT_EQ(Level()->staminaTimeLabel->text(), c.text);
  }
  // Both conditions are needed to hide the clock: no free stroke time, and stamina at row 0's
  // capacity of 5 points, or 900 seconds.
  data().strokeFreeTimer = 0;
  data().trainingStaminaTimer = 5 * 180;
  Frames(1);
  EXPECT_FALSE(Level()->staminaTimeLabel->gameObject()->activeSelf());
}

TEST_F(CageLevelTest, TheRecoveryOfferOpensOnlyWhenStaminaRunsOutDuringPlay) {
  StartGame();
  // The stamina is emptied before the cage loads, so the cage meets an empty clock on its first
  // frames and not a change from full to empty.
  data().trainingStaminaTimer = 0;
  TrainingLevelManager::StaminaWindowFlag = false;
  OpenCage();
  BuyDiamondWindow* purchase = Level()->recoveryButton->buyDiamondWindow.get();
  ASSERT_NE(purchase, nullptr);
  Frames(2);
  EXPECT_TRUE(TrainingLevelManager::StaminaWindowFlag);  // entered without stamina: no offer
  EXPECT_FALSE(purchase->window->openFlag());
  EXPECT_TRUE(Level()->staminaPlusButton->activeSelf());
  // This test keeps the master table, so the capacity is asked for and not written as 5. Filling
  // the clock drops the flag, which must happen before a later run-out can open the offer.
  data().trainingStaminaTimer = static_cast<float>(TrainingLevelManager::StaminaCapacity() * 180);
  Frames(1);  // full again
  EXPECT_FALSE(TrainingLevelManager::StaminaWindowFlag);
  // One point is left. The award made with true uses it up, and the next frame finds the stamina
  // gone and opens the purchase window.
  data().trainingStaminaTimer = 180;
  Level()->AddLevelPoint(1, true, {}, engine::Vector3::one());
  Frames(1);
  EXPECT_TRUE(purchase->window->openFlag());
  EXPECT_EQ(purchase->itemType, BuyDiamondButton::ItemType::TrainingStamina);
  EXPECT_TRUE(TrainingLevelManager::StaminaWindowFlag);
}

// The refused entry leaves the 180 seconds per point in force, the figure the other tests multiply
// by. No cage is opened, since the save record alone is checked.
TEST_F(CageLevelTest, AStaminaTimeOfZeroFromTheServerIsRefused) {
  StartGame();
  DiamondShop::ProductInfo info;
  DiamondShop::ProductInfo::ProductData entry;
  entry.id = 123;  // seconds per stamina point
  entry.priceJp = 0;
  info.othersList.push_back(entry);
  DiamondShop::ApplyProductInfo(info);
  EXPECT_EQ(data().staminaTime, 180);
  EXPECT_EQ(save->TrainingStamina(), 0);
}

// Driving adds 22 a second and running down takes 7 a second, also while driven. The start gives
// 30 frames' worth of drive at once: 22 * 30 / 64 = 10.3125.
TEST_F(CageLevelTest, WheelPowerGrowsWhileDrivenCapsAndRunsDown) {
  StartGame();
  AddFurniture(Category::Wheel, 1, 0, 160, 120, 1);
  OpenCage();
  WheelManager* wheel = cage->wheel.get();
  wheel->StartRotation(false);
  const float start = 22 * 30 * kDt;
  EXPECT_FLOAT_EQ(wheel->rotationPower, start);
  const struct {
    int frames;
    bool driven;
    float power;
  } steps[] = {{64, true, start + 22 - 7},
               {64 * 10, true, 80 - 7 * kDt},
               {64 * 2, false, 80 - 7 * kDt - 14},
               {64 * 20, false, 0}};
  for (const auto& s : steps) {
    // The flag is never set again, so driven rows cannot follow idle ones in the table.
    if (!s.driven) wheel->useFlag = false;
    Frames(s.frames);
    EXPECT_NEAR(wheel->rotationPower, s.power, 0.05f) << s.frames << " frames";
  }
  // A flipped wheel steps its frames backwards.
  wheel->Reset();
  wheel->flipFlag = true;
  wheel->animeCount = 3.0f;
  Frames(1);
  EXPECT_EQ(wheel->itemSprite->spriteName(), "wheel_1_3");
}

TEST_F(CageLevelTest, AMetWishPaysAndRestartsItsTimer) {
  StartGame();
  AddHamster(1, 0, 0);
  AddFurniture(Category::Bowl, 1, 0, 60, -260, 1);
  data().catCapacityCurrent = 1;
  data().trainingStaminaTimer = 5 * 180;
  OpenCage();
  CatManager* cat = cage->catList[0].get();
  save->CageInFeelingTimeCat(1, 0);
  // Setting the timers to the due time saves running all the frames of the wait, and fixing the
  // type makes the wish Food whatever would have been chosen. The next frame then shows it.
  for (auto& timer : save->feelingTimeCatList) {
    timer.feelingTime = static_cast<float>(DiamondShop::FeelingTime.Get());
    timer.feelingType = SaveData::FeelingType::Food;
  }
  Frames(1);
  ASSERT_EQ(cat->GetFeelingType(), SaveData::FeelingType::Food);
  EXPECT_EQ(cat->feelingSprite->spriteName(), "ham_feeling_3");
  const int32_t coins = data().coinNum;
  const int32_t exp = data().trainingExp;
  cat->CheckFeelingExp(SaveData::FeelingType::Water);  // not the wish
  EXPECT_EQ(data().coinNum, coins);
  cat->CheckFeelingExp(SaveData::FeelingType::Food);
  EXPECT_EQ(data().coinNum, coins + 1);
  EXPECT_EQ(data().trainingExp, exp + 1);
  EXPECT_EQ(save->GetFeelingType(1, 0), SaveData::FeelingType::None);
  // The database row is read here, not the list in memory, so this also shows that the restarted
  // timer, which begins below zero, was stored.
  EXPECT_LT(Row(Category::Cat, 1, 0)->state08, 0);
}

TEST_F(CageLevelTest, AnIllHamsterIsCuredWithBoughtMedicine) {
  StartGame();
  AddHamster(1, 0, 0);
  data().catCapacityCurrent = 1;
  data().diamondPoint = 10;
  OpenCage();
  CatManager* cat = cage->catList[0].get();
  save->CageInFeelingTimeCat(1, 0);
  // Only the time is set, not the type: reaching DiseaseTime is enough to turn the hamster ill by
  // itself.
  for (auto& timer : save->feelingTimeCatList) timer.feelingTime = static_cast<float>(DiamondShop::DiseaseTime.Get());
  Frames(2);
  ASSERT_EQ(cat->feelingType, SaveData::FeelingType::Disease);
  EXPECT_EQ(cat->motionType, M::GiveUp);
  cat->SetStroke();  // a tap on the ill hamster offers the medicine
  // A tap on an ill hamster is not counted as a stroke.
  EXPECT_EQ(CatManager::StrokeNum, 0);
  BuyDiamondWindow* purchase = cat->medicineButton->buyDiamondWindow.get();
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(purchase->itemType, BuyDiamondButton::ItemType::DiseaseMedicine);
  purchase->OnClick();  // yes: pays and runs the success calls
  Frames(2);
  EXPECT_EQ(data().diamondPoint, 10 - DiamondShop::MedicinePrice.Get());
  EXPECT_EQ(save->GetFeelingType(1, 0), SaveData::FeelingType::None);
  // Two frames have run since the purchase, so either motion is accepted.
  EXPECT_TRUE(cat->motionType == M::Medicine || cat->motionType == M::Stroke);
}

TEST_F(CageLevelTest, ATakenAchievementRewardIsSavedWithItsRung) {
  StartGame();
  OpenCage();
  auto* achievements = engine::FindObjectOfType<AchieveManager>(true);
  ASSERT_NE(achievements, nullptr);
  // 120 strokes are past both the rung of 10 and the next one of 30. The row still shows 10/10, as
  // the count is cut to the rung's own condition.
  CatManager::StrokeNum = 120;
  achievements->Open();
  ASSERT_FALSE(achievements->achieveAllDirect.empty());
  const AchieveManager::Achieve first = achievements->achieveAllDirect.front();
  EXPECT_EQ(first.achieveType, AchieveManager::AchieveType::Stroke);
  EXPECT_EQ(first.conditionNum, 10);
  AchieveBase* row = achievements->achieveFrameList.front().get();
  Frames(1);
  EXPECT_EQ(row->conditionNumLabel->text(), "10/10");
  EXPECT_TRUE(row->getButton->activeSelf());
  const int32_t diamonds = data().diamondPoint;
  // Taking the reward moves the list on as well: the front entry becomes the rung of 30.
  row->GetItem();
  EXPECT_EQ(data().diamondPoint, diamonds + 1);
  EXPECT_EQ(data().strokeAchieveId, 1);
  EXPECT_EQ(achievements->achieveAllDirect.front().conditionNum, 30);
  Restart();
  EXPECT_EQ(data().diamondPoint, diamonds + 1);
  EXPECT_EQ(data().strokeAchieveId, 1);
}

}  // namespace
}  // namespace cagetest
