// Progress rules of the save record: the play lock's star window, the wait before a time unlock,
// training stamina, breeding time, the level from the star total and the stage coins.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

using playerdatatest::PlayerDataTest;

class ProgressRules : public PlayerDataTest {};

TEST_F(ProgressRules, ThePlayLockWindowIsTheStagesSinceThePreviousLock) {
  Start();
  // Up to lock 35 the window starts at stage 1; locks 36 and 60 share the 25 stages from 35;
  // beyond 60 it is the 15 stages before the lock, so 61 starts at 46. The needs match 2.4 stars a
  // stage rounded down: 34 stages give 81.6, so 81.
  const struct {
    int32_t lock, first, count, need;
  } cases[] = {{35, 1, 34, 81}, {36, 35, 25, 60}, {60, 35, 25, 60}, {61, 46, 15, 36}, {75, 60, 15, 36}};
  for (const auto& c : cases) {
    save->data.playLockStage = c.lock;
    EXPECT_EQ(save->CheckPlayLockStageMinNum(), c.first) << "lock " << c.lock;
    EXPECT_EQ(save->CheckPlayLockStageMaxNum(), c.count) << "lock " << c.lock;
    EXPECT_EQ(save->CalcNeedPlayLockStageStarNum(), c.need) << "lock " << c.lock;
  }
}

TEST_F(ProgressRules, StarsOfTheWindowAreSummedAndStagesBeyondTheListCountNothing) {
  Start();
  save->data.playLockStage = 35;
  // Stage n is at index n - 1. Stages 1 to 34 with 2 stars give 68, and the third star on stage 1
  // makes 69. Twelve more third stars reach 81, and taking one back gives 80.
  save->data.stageStars = std::vector<int32_t>(34, 2);
  save->data.stageStars.resize(40, 3);  // stages 35 to 40 are outside the window
  save->data.stageStars[0] = 3;
  EXPECT_EQ(save->CalcPlayLockStageStarNum(), 69);
  for (int32_t i = 1; i <= 12; ++i) save->data.stageStars[i] = 3;
  EXPECT_EQ(save->CalcPlayLockStageStarNum(), 81);  // meets the need
  save->data.stageStars[12] = 2;
  EXPECT_EQ(save->CalcPlayLockStageStarNum(), 80);
  save->data.playLockStage = 60;
  // The window of lock 60 is stages 35 to 59, but the list ends at 40: six stages with 3 stars
  // each make 18.
  EXPECT_EQ(save->CalcPlayLockStageStarNum(), 18);  // stages 35 to 40 only
}

TEST_F(ProgressRules, AStartedPlayLockWaitCountsDownToZero) {
  Start();
  save->data.playLockTimer = 1.5f;
  save->UpdatePlayLockTimer(1.0f);  // a second of frames (the app-wide manager steps it each frame)
  EXPECT_FLOAT_EQ(save->data.playLockTimer, 0.5f);
  // A step longer than the rest stops at 0 and must not go below, since a negative timer means
  // that no wait was started.
  save->UpdatePlayLockTimer(3600);  // time away
  EXPECT_FLOAT_EQ(save->data.playLockTimer, 0);
  save->data.playLockTimer = SaveData::InitLockTime;  // no wait started: it stays
  save->UpdatePlayLockTimer(1.0f);
  EXPECT_FLOAT_EQ(save->data.playLockTimer, -1);
}

TEST_F(ProgressRules, StaminaAndBreedingTime) {
  EXPECT_EQ(SaveData::StaminaTime(), 180);  // no save component
  EXPECT_EQ(SaveData::CouplingTime(), 28800);
  Start();
  // At the default 180 seconds a point, 539.9 seconds are still only 2 whole points; the third
  // comes at 540.
  save->data.trainingStaminaTimer = 539.9f;
  EXPECT_EQ(save->TrainingStamina(), 2);
  // The record keeps breeding time in hours: 3 x 3600 = 10800 seconds. Without a record the answer
  // is 8 hours.
  save->data.couplingTime = 3;
  EXPECT_EQ(SaveData::CouplingTime(), 10800);

  save->trainingList = std::vector<Mst_Training>{{1, 10, 3, 0, 0}, {2, 20, 5, 0, 0}};
  save->data.trainingExp = 0;  // level 1: 3 points
  EXPECT_FALSE(save->StaminaMax());
  save->data.trainingStaminaTimer = 540;
  EXPECT_TRUE(save->StaminaMax());
  // The same 540 seconds are still 3 points, but level 2 holds 5, so the gauge is no longer full.
  save->data.trainingExp = 10;  // level 2: 5 points
  EXPECT_FALSE(save->StaminaMax());
  save->trainingList = std::vector<Mst_Training>{};
  EXPECT_TRUE(save->StaminaMax());  // nothing to fill

  // The interval is a divisor, so 0 has to be caught: the answer is 0 points and one warning.
  save->data.staminaTime = 0;
  EXPECT_EQ(save->TrainingStamina(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "the stamina time is 0"), 1);
}

TEST_F(ProgressRules, TheLevelIsTheLastOneWhoseStarsAreReached) {
  Start();
  // The limits are read from the master database, so the test follows the data when the levels are
  // changed.
  const std::vector<Mst_Level> levels = master->GetMstLevelAll();
  ASSERT_GE(levels.size(), 3u);
  const int32_t third = levels[2].star;
  // Only the total counts, so one stage can hold all the stars. One star short of the third
  // level's limit must still give the second level.
  save->data.stageStars = {third - 1};
  save->SetLevelFromStar(false);
  EXPECT_EQ(save->data.level, levels[1].id);
  EXPECT_EQ(save->nextLevel->id, levels[2].id);
  EXPECT_FALSE(save->levelMax);
  save->data.stageStars = {third};
  save->SetLevelFromStar(false);
  EXPECT_EQ(save->data.level, levels[2].id);
  save->data.stageStars = {levels.back().star};
  save->SetLevelFromStar(false);
  EXPECT_EQ(save->data.level, levels.back().id);
  EXPECT_TRUE(save->levelMax);
  // At the top there is no further level, so nextLevel repeats the current one and readers still
  // find a row.
  EXPECT_EQ(save->nextLevel->id, save->currentLevel->id);
}

TEST_F(ProgressRules, StageCoinsComeFromTheStagesRowOrTheLastOne) {
  Start();
  save->stageCoinList = std::nullopt;
  EXPECT_FALSE(save->GetStageCoin(1));
  save->stageCoinList = std::vector<Mst_Stage_Coin>{{1, 10, 20, 30}, {2, 11, 22, 33}};
  EXPECT_EQ(save->GetStageCoin(1)->id, 1);
  EXPECT_EQ(save->GetStageCoin(2)->id, 2);
  // Stages 0 and 3 have no row of their own, so both get the last row of the list.
  EXPECT_EQ(save->GetStageCoin(0)->id, 2);
  EXPECT_EQ(save->GetStageCoin(3)->id, 2);
  const auto row = save->GetStageCoin(1);
  // The second argument picks one of the row's three coin values. Numbers outside 1 to 3 give 0,
  // and so does a missing row.
  EXPECT_EQ(SaveData::GetStageCoinNum(row, 0), 0);
  EXPECT_EQ(SaveData::GetStageCoinNum(row, 1), 10);
  EXPECT_EQ(SaveData::GetStageCoinNum(row, 2), 20);
  EXPECT_EQ(SaveData::GetStageCoinNum(row, 3), 30);
  EXPECT_EQ(SaveData::GetStageCoinNum(row, 4), 0);
  EXPECT_EQ(SaveData::GetStageCoinNum(std::nullopt, 3), 0);
}

}  // namespace
