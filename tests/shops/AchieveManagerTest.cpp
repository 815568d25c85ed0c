// The achievement ladders: exact hits only, rungs in order, and the counts they compare.

#include <gtest/gtest.h>

#include "cage/CatManager.h"
#include "shops/AchieveManager.h"

namespace {

using T = AchieveManager::AchieveType;

// A count that skips a threshold earns nothing: for strokes 10 gives rung 0, while 9 and 11 give
// none. Callers therefore have to check at each single increase.
TEST(AchieveManagerTest, ACountHitsARungOnlyAtItsExactThreshold) {
  const struct {
    T type;
    int32_t count;
    int32_t id;  // -1: none
  } cases[] = {{T::Stroke, 10, 0},       {T::Stroke, 11, -1}, {T::Stroke, 9, -1}, {T::Stroke, 500, 4},
               {T::Stroke, 3000000, 24}, {T::Eat, 3, 0},      {T::Love, 1, 0},    {T::Love, 10, 1},
               {T::Badge, 0, -1},        {T::Max, 10, -1}};
  for (const auto& c : cases) {
    const auto rung = AchieveManager::CheckAchieve(c.type, c.count);
    // A missing rung is turned into -1, so hits and misses can share one comparison. Badge has an
    // empty ladder and Max has none, and both end up here.
    EXPECT_EQ(rung ? rung->id : -1, c.id) << static_cast<int>(c.type) << " at " << c.count;
  }
  EXPECT_EQ(AchieveManager::CheckAchieve(T::Stroke, 500)->itemId, 3);
  EXPECT_EQ(AchieveManager::CheckAchieve(T::Love, 1)->itemCategory, shops::Category::Cat);
  EXPECT_EQ(AchieveManager::CheckAchieve(T::Love, 1)->itemId, 31);
}

TEST(AchieveManagerTest, TwelveLaddersOf87RungsInAscendingOrder) {
  const auto& all = AchieveManager::AchieveAll();
  ASSERT_EQ(all.size(), 12u);
  size_t total = 0;
  for (const auto& ladder : all) {
    total += ladder.size();
    // Strictly ascending, so no two rungs of a ladder share a threshold and a count can match at
    // most one. An empty ladder skips the loop.
    for (size_t i = 1; i < ladder.size(); ++i) EXPECT_LT(ladder[i - 1].conditionNum, ladder[i].conditionNum);
  }
  EXPECT_EQ(total, 87u);
  EXPECT_EQ(AchieveManager::GetAchieveList(T::Max), nullptr);
  // The named ladders are the lists of their own type.
  EXPECT_EQ(&AchieveManager::StrokeAchieveList(), &all[0]);
  EXPECT_EQ(AchieveManager::LoginDayAchieveList().size(), 6u);
  EXPECT_EQ(AchieveManager::PlayTimeAchieveList().front().achieveType, T::PlayTime);
  EXPECT_TRUE(AchieveManager::BadgeAchieveList().empty());
}

TEST(AchieveManagerTest, PlayTimeCountsWholeHoursAndNoSaveRecordCountsNothing) {
  // The counter is static and outlives the test, so it is put back to 0 at the end.
  CatManager::StrokeNum = 42;
  EXPECT_EQ(AchieveManager::GetAchieveConditionNum(T::Stroke), 42);
  // No save record is set up here, so the reads that depend on one must fall back to 0.
  EXPECT_EQ(AchieveManager::GetAchieveConditionNum(T::PlayTime), 0);
  EXPECT_EQ(AchieveManager::GetAchieveSaveId(T::Eat), 0);
  CatManager::StrokeNum = 0;
}

}  // namespace
