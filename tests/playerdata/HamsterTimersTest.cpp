// The hamster rows and the timer lists of the save record on real database files: loading at
// wake, the per-frame step, the catch-up after time away, the write-back before a save, and the
// inventory queries.

#include <gtest/gtest.h>

#include "cage/CatManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "shell/LocalizationCustom.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace {

using playerdatatest::PlayerDataTest;
using Feeling = SaveData::FeelingType;

// Category numbers as stored in category_id, passed to Insert for hamster and sale rows.
constexpr int32_t kCat = 1;
constexpr int32_t kSale = 18;

// Insert maps these fields to the state columns: stroke is state01, eat state02, copy state03,
// size state04, breeding state05, skill state06 and feeling state08. Checks on a stored row use
// those column names.
struct Row {
  int32_t kind = 1;
  // Numbers the copies of one hamster kind from 1. In a sale row the same column holds the cycle,
  // which starts at 0.
  int32_t copy = 1;
  // For hamsters, 0 is a cage number, -1 means not placed, -3 breeding, -4 breeding finished and
  // -5 sold. An unsold sale offer has -1.
  int32_t useFlag = -1;
  // In a sale row this column holds the seconds left, or -1 when no time is running.
  int32_t stroke = 0;
  int32_t eat = 0;
  // 100 is grown; 99 still counts as a baby.
  int32_t size = 100;
  int32_t breeding = 0;
  int32_t skill = 0;
  // Seconds on the mood timer; a negative value is a calm period that must pass before the timer
  // reaches 0.
  int32_t feeling = 0;
};

// Runs the save record against a real save file. The timers live in lists in memory and reach the
// rows only at certain calls, so the tests compare both sides: the lists through save, the stored
// rows through access and CatRow.
class HamsterTimers : public PlayerDataTest {
 protected:
  // Writes the rows on a first run and starts a second run that loads them.
  void StartWith(const std::vector<Row>& rows, const Options& options = {}) {
    // The first run creates the database that Insert needs. The record reads its lists at wake, so
    // rows added afterwards show up in them only after the restart.
    Start();
    for (const Row& r : rows) Insert(kCat, r);
    Restart(options);
  }
  void Insert(int32_t category, const Row& r) {
    access->InsertDataItem(category, r.kind, r.stroke, r.eat, r.copy, r.size, r.breeding, r.skill, 0, r.feeling, 0, 0,
                           r.useFlag);
  }
  // A run whose app-wide manager has the hamster half switched off.
  static Options CatsOff() {
    Options off;
    // The manager is created when the hook runs, not when the options are built, so each start
    // that uses these options gets its own.
    off.saveRecordSettings = [](SaveData& record) {
      auto* holder = engine::GameObject::Create("MainManager");
      holder->SetActive(false);  // only its flag is read
      MainManager* manager = holder->AddComponent<MainManager>();
      manager->catFlag = false;
      record.mainManager = manager;
    };
    return off;
  }
  // Reads the stored row, not the list in memory. A missing row fails the test but returns a blank
  // row, so the remaining checks still run.
  Tbl_User_Item CatRow(int32_t kind, int32_t copy) {
    auto row = access->GetDataItemOne(kCat, kind, copy);
    EXPECT_TRUE(row) << "no row for hamster " << kind << "/" << copy;
    return row.value_or(Tbl_User_Item{});
  }
};

TEST_F(HamsterTimers, WakingLoadsTheHamsterRowsCountersTimersAndDefaultFurniture) {
  StartWith({
      {.kind = 1, .copy = 1, .useFlag = 0, .stroke = 10, .eat = 5, .skill = 100, .feeling = 50},  // placed, full love
      {.kind = 2, .copy = 1, .useFlag = -3, .breeding = 500},                                     // breeding
      {.kind = 3, .copy = 1, .useFlag = -4},                                                      // breeding finished
      {.kind = 2, .copy = 2, .useFlag = -5, .stroke = 3, .eat = -2},                              // sold: still counted
  });
  EXPECT_EQ(save->tbl_user_catList.size(), 4u);
  // 10 + 3: the sold hamster's strokes are included.
  EXPECT_EQ(CatManager::StrokeNum, 13);
  // The sold hamster's -2 is not added; otherwise this would be 3.
  EXPECT_EQ(CatManager::EatNum, 5);
  EXPECT_EQ(CatManager::LoveMaxNum, 1);
  ASSERT_EQ(save->couplingCatList.size(), 1u);
  EXPECT_EQ(save->couplingCatList[0].catNo, 2);
  EXPECT_FLOAT_EQ(save->couplingCatList[0].restTime, 500);
  // Raised at load by the row that is already at -4, even though hamster 2 is still breeding.
  // While the game runs the rule is stricter: only the end of the last running breeding raises it.
  EXPECT_TRUE(save->couplingFinish);
  // Rows with no cool-down left get no entry.
  ASSERT_EQ(save->skillCoolTimeCatList.size(), 1u);
  EXPECT_FLOAT_EQ(save->skillCoolTimeCatList[0].restTime, 100);
  ASSERT_EQ(save->feelingTimeCatList.size(), 1u);  // only the hamster of cage 0
  EXPECT_FLOAT_EQ(save->feelingTimeCatList[0].feelingTime, 50);
  EXPECT_EQ(save->feelingTimeCatList[0].feelingType, Feeling::None);
  // No test row was written for these categories: waking gives each its piece 1, already placed.
  for (int32_t category : {5, 7, 8, 9}) {
    auto item = access->GetDataItemOne(category, 1, 0);
    ASSERT_TRUE(item) << "category " << category;
    EXPECT_EQ(item->use_flag, 0) << "category " << category;
  }
}

TEST_F(HamsterTimers, TheHamsterListsStayEmptyWhileTheHamsterHalfIsOff) {
  // The same breeding row gives one entry in the test above, so the empty lists come from the
  // switch.
  StartWith({{.kind = 2, .copy = 1, .useFlag = -3, .breeding = 500}}, CatsOff());
  EXPECT_TRUE(save->tbl_user_catList.empty());
  EXPECT_TRUE(save->couplingCatList.empty());
}

TEST_F(HamsterTimers, DefaultFurnitureIsStoredWhenAnotherPieceIsPlaced) {
  Start(CatsOff());
  // Use flag 0 puts this piece in the place that default ground 1 holds since the first start. At
  // the next wake ground 1 goes to -1, while category 7, with no rival piece, keeps its default.
  access->InsertDataItem(5, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);  // ground 4 placed
  Restart();
  EXPECT_EQ(access->GetDataItemOne(5, 1, 0)->use_flag, -1);
  EXPECT_EQ(access->GetDataItemOne(7, 1, 0)->use_flag, 0);
}

TEST_F(HamsterTimers, OnlyTheLastRunningBreedingRaisesTheFinishFlag) {
  StartWith(
      {{.kind = 2, .copy = 1, .useFlag = -3, .breeding = 1}, {.kind = 3, .copy = 1, .useFlag = -3, .breeding = 2}});
  EXPECT_FALSE(save->couplingFinish);
  // 60 steps are about one second. 70 steps end the 1 s breeding and leave the other about 0.8 s;
  // the 60 steps further down end that one too.
  Step(70);
  EXPECT_EQ(CatRow(2, 1).use_flag, -4);
  EXPECT_EQ(CatRow(2, 1).state05, 0);
  EXPECT_EQ(CatRow(3, 1).use_flag, -3);
  EXPECT_FALSE(save->couplingFinish);
  Step(60);
  EXPECT_EQ(CatRow(3, 1).use_flag, -4);
  EXPECT_TRUE(save->couplingFinish);
  EXPECT_TRUE(save->couplingCatList.empty());
}

TEST_F(HamsterTimers, TimeAwayFinishesBreedingsAndAPauseWritesTheRestBack) {
  StartWith({{.kind = 2, .copy = 1, .useFlag = -3, .breeding = 28800},
             {.kind = 3, .copy = 1, .useFlag = -3, .breeding = 50000},
             {.kind = 4, .copy = 1, .useFlag = -3, .breeding = 90000}});
  EXPECT_FLOAT_EQ(save->CalcCouplingRestTime(), 50000);  // the larger of the first two
  // 36000 s away: 28800 is used up and leaves the list, 50000 becomes 14000 and 90000 becomes
  // 54000. Entry 0 is therefore hamster 3 from here on.
  save->InitCouplingCat(36000, false);
  EXPECT_EQ(CatRow(2, 1).use_flag, -4);
  EXPECT_EQ(save->couplingCatList.size(), 2u);
  save->couplingCatList[0].restTime = 0.5f;  // below a whole second: written as finished
  save->SaveCouplingCat();
  EXPECT_EQ(CatRow(3, 1).use_flag, -4);
  EXPECT_EQ(CatRow(3, 1).state05, 0);
  EXPECT_EQ(CatRow(4, 1).use_flag, -3);
  EXPECT_EQ(CatRow(4, 1).state05, 54000);
  EXPECT_EQ(save->couplingCatList.size(), 2u);  // the write-back keeps the entries
  save->InitCouplingCat(0, true);               // bought: every breeding ends at once
  EXPECT_TRUE(save->couplingCatList.empty());
  EXPECT_TRUE(save->couplingFinish);
  EXPECT_EQ(CatRow(4, 1).use_flag, -4);
  EXPECT_FLOAT_EQ(save->CalcCouplingRestTime(), 0);
}

TEST_F(HamsterTimers, SkillCoolDownsRunOnlyForHamstersInTheCage) {
  StartWith({{.kind = 1, .copy = 1, .useFlag = 0, .skill = 100}, {.kind = 2, .copy = 1, .useFlag = -1, .skill = 100}});
  // About one second passes, and only hamster 1, placed in cage 0, counts down.
  Step(60);
  EXPECT_NEAR(save->GetSkillCoolTime(1, 1), 99, 0.01);
  EXPECT_FLOAT_EQ(save->GetSkillCoolTime(2, 1), 100);
  // The time away follows the same rule: 1000 s ends hamster 1's cool-down and leaves hamster 2 at
  // 100.
  save->InitSkillCoolTimeCat(1000, false);
  EXPECT_EQ(CatRow(1, 1).state06, 0);
  EXPECT_FLOAT_EQ(save->GetSkillCoolTime(1, 1), 0);
  EXPECT_FLOAT_EQ(save->GetSkillCoolTime(2, 1), 100);
  // Puts a different value in the row so that the 100 read back can only come from the list.
  access->UpdateSkillRestTime(kCat, 2, 1, 7);  // the pause writes the unchanged value back
  save->SaveSkillCoolTimeCat();
  EXPECT_EQ(CatRow(2, 1).state06, 100);
  save->MinusSkillCoolTimeCat(0, true, 2, 1);  // bought
  EXPECT_TRUE(save->skillCoolTimeCatList.empty());
  EXPECT_EQ(CatRow(2, 1).state06, 0);
  // Writes the row and adds the list entry in one call, also for a hamster outside the cage.
  save->UseSkill(2, 1, 300);
  EXPECT_EQ(CatRow(2, 1).state06, 300);
  EXPECT_FLOAT_EQ(save->GetSkillCoolTime(2, 1), 300);
}

TEST_F(HamsterTimers, AMoodTimerWishesFromAnHourAndFallsSickAtFiveDays) {
  StartWith({{.kind = 1, .copy = 1, .useFlag = 0, .feeling = 3599}, {.kind = 2, .copy = 1, .useFlag = -1}});
  // A reference into the list's storage, valid only until entries are added or removed. It must
  // not be used after CageOutFeelingTimeCat below empties the list.
  SaveData::FeelingTimeCat& mood = save->feelingTimeCatList.at(0);
  // One step adds about 0.017 s, so this start stays below 3600, while the next one, 3599.99,
  // crosses it.
  mood.feelingTime = 3599.5f;
  Step();
  EXPECT_EQ(save->GetFeelingType(1, 1), Feeling::None);
  mood.feelingTime = 3599.99f;
  Step();
  const Feeling wish = save->GetFeelingType(1, 1);
  // Which of the three wishes comes up is not fixed, so the range is checked. Once chosen it must
  // hold, hence the 120 further steps.
  EXPECT_GE(static_cast<int32_t>(wish), 2);
  EXPECT_LE(static_cast<int32_t>(wish), 4);
  Step(120);
  EXPECT_EQ(save->GetFeelingType(1, 1), wish);
  // Half a second below 432000, which is five days of 86400 s; the steps carry it across.
  mood.feelingTime = 431999.5f;
  Step(60);
  EXPECT_EQ(save->GetFeelingType(1, 1), Feeling::Disease);
  EXPECT_TRUE(save->CheckExistFeelingType(static_cast<int32_t>(Feeling::Disease)));
  EXPECT_EQ(save->GetFeelingType(2, 1), Feeling::None);  // not in the cage: not tracked

  save->SaveFeelingTimeCat();
  EXPECT_GE(CatRow(1, 1).state08, 432000);
  save->ResetFeelingTime(1, 1);
  const int32_t calm = CatRow(1, 1).state08;
  // The calm start varies within these bounds, but the row and the running timer must receive the
  // same value.
  EXPECT_GE(calm, -601);
  EXPECT_LE(calm, -2);
  EXPECT_FLOAT_EQ(mood.feelingTime, static_cast<float>(calm));
  EXPECT_EQ(save->GetFeelingType(1, 1), Feeling::None);

  mood.feelingTime = 12.7f;
  // Leaving the cage stores whole seconds, so 12.7 is cut to 12, and coming back resumes from that
  // stored 12.
  save->CageOutFeelingTimeCat(1, 1);
  EXPECT_TRUE(save->feelingTimeCatList.empty());
  EXPECT_EQ(CatRow(1, 1).state08, 12);
  save->CageInFeelingTimeCat(1, 1);
  save->CageInFeelingTimeCat(1, 1);  // already tracked
  save->CageInFeelingTimeCat(9, 9);  // no row
  ASSERT_EQ(save->feelingTimeCatList.size(), 1u);
  EXPECT_FLOAT_EQ(save->feelingTimeCatList[0].feelingTime, 12);
}

TEST_F(HamsterTimers, TheFirstMoodCatchUpStartsNewHamstersAndLaterOnesAddTheTimeAway) {
  StartWith({{.kind = 1, .copy = 1, .useFlag = 0, .feeling = 0}, {.kind = 2, .copy = 1, .useFlag = 0, .feeling = 70}});
  // The first call sets the preference and gives only the hamster at 0 a calm start. The 70 stays
  // as it is, and the 1000 s is ignored.
  save->InitFeelingTimeCat(1000, false);
  EXPECT_EQ(engine::Prefs::GetInt("InitFeelingTimeCat", 0), 1);
  EXPECT_LT(CatRow(1, 1).state08, -1);
  EXPECT_EQ(CatRow(2, 1).state08, 70);
  EXPECT_FLOAT_EQ(save->feelingTimeCatList[1].feelingTime, 70);  // no time added on the first run
  // With the preference set, the time away counts: 70 + 1000 = 1070.
  save->InitFeelingTimeCat(1000, false);
  EXPECT_FLOAT_EQ(save->feelingTimeCatList[1].feelingTime, 1070);
  // True clears the timer to 0 instead of adding the time.
  save->InitFeelingTimeCat(1000, true);
  EXPECT_FLOAT_EQ(save->feelingTimeCatList[1].feelingTime, 0);
}

TEST_F(HamsterTimers, SaleOffersEndIntoTheirNextCycleOrStayInCycleZero) {
  Start();
  Insert(kSale, {.kind = 7, .copy = 0, .useFlag = -1, .stroke = 1});  // cycle 0, 1 s left
  Insert(kSale, {.kind = 8, .copy = 3, .useFlag = -1, .stroke = 1});  // cycle 3, 1 s left
  Insert(kSale, {.kind = 9, .copy = 0, .useFlag = 2, .stroke = 50});  // bought in cycle 0: not timed
  Insert(kSale, {.kind = 10, .copy = 0, .useFlag = -1, .stroke = 100});
  Insert(kSale, {.kind = 11, .copy = 2, .useFlag = -1, .stroke = 100});
  Restart();
  // Five rows were written; the bought sale 9 gets no entry.
  ASSERT_EQ(save->saleRestTimeList.size(), 4u);
  EXPECT_EQ(save->GetSaleRestTime(9), nullptr);
  Step(70);
  EXPECT_EQ(save->GetSaleRestTime(7), nullptr);
  EXPECT_EQ(save->GetSaleRestTime(8), nullptr);
  auto sale7 = access->GetDataItemList(ORMAccess::CategoryType::Sale, 7);
  auto sale8 = access->GetDataItemList(ORMAccess::CategoryType::Sale, 8);
  // Still one row per sale: the next cycle is written into the existing row, not added as another.
  ASSERT_EQ(sale7.size(), 1u);
  ASSERT_EQ(sale8.size(), 1u);
  EXPECT_EQ(sale7[0].state01, -1);
  EXPECT_EQ(sale7[0].state03, 0);
  EXPECT_EQ(sale8[0].state01, -1);
  EXPECT_EQ(sale8[0].state03, 4);

  // Bought: in cycle 0 the rest time is kept, from cycle 1 on the next cycle starts.
  save->GetSaleRestTime(10)->restTime = 100.4f;
  save->RemoveSaleRestTime(10, true);
  save->RemoveSaleRestTime(11, true);
  EXPECT_TRUE(save->saleRestTimeList.empty());
  // 100.4 is stored as whole seconds.
  EXPECT_EQ(access->GetDataItemList(ORMAccess::CategoryType::Sale, 10)[0].state01, 100);
  EXPECT_EQ(access->GetDataItemList(ORMAccess::CategoryType::Sale, 10)[0].state03, 0);
  EXPECT_EQ(access->GetDataItemList(ORMAccess::CategoryType::Sale, 11)[0].state01, -1);
  EXPECT_EQ(access->GetDataItemList(ORMAccess::CategoryType::Sale, 11)[0].state03, 3);

  EXPECT_TRUE(save->CheckAndAddSaleRestTime(12, 1, 500));
  // A sale that is already timed is refused and keeps its first time. The 300 below proves it: 500
  // - 200, where a replaced time would give 400.
  EXPECT_FALSE(save->CheckAndAddSaleRestTime(12, 2, 600));
  save->InitSaleRestTime(200);
  EXPECT_FLOAT_EQ(save->GetSaleRestTime(12)->restTime, 300);
  // Reaching exactly 0 ends the offer.
  save->InitSaleRestTime(300);
  EXPECT_EQ(save->GetSaleRestTime(12), nullptr);
}

TEST_F(HamsterTimers, InventoryQueries) {
  StartWith({{.kind = 1, .copy = 1, .useFlag = -5, .size = 120},  // the only grown kind 1 is sold
             {.kind = 2, .copy = 1, .useFlag = -1, .size = 40},
             {.kind = 2, .copy = 2, .useFlag = -5, .size = 40},
             {.kind = 3, .copy = 1, .useFlag = 0, .size = 99}});
  // A grown hamster counts even after it was sold. Kind 2 fails because both of its copies have
  // size 40.
  EXPECT_TRUE(save->CheckHaveCat(1));
  EXPECT_FALSE(save->CheckHaveCat(2));
  EXPECT_FALSE(save->CheckHaveCat(5));
  // The unsold hamsters below size 100: kind 2 copy 1 (40) and kind 3 (99). The sold copy of kind
  // 2 is left out.
  EXPECT_EQ(save->GetBabyCatNum(), 2);
  ASSERT_TRUE(save->SearchCat(3));
  EXPECT_EQ(save->SearchCat(3)->image_id, 3);
  EXPECT_FALSE(save->SearchCat(999));
  // An index just outside the skill list, on either side, gives an empty text.
  EXPECT_EQ(save->GetSkillDescription(-1), "");
  EXPECT_EQ(save->GetSkillDescription(static_cast<int32_t>(save->skillList->size())), "");
  const Mst_Skill& first = (*save->skillList)[0];
  EXPECT_EQ(save->GetSkillDescription(0), LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal)
                                              ? first.description
                                              : first.description_en);

  save->UpdateItemUseFlag(kCat, 2, 1, 0);
  EXPECT_EQ(CatRow(2, 1).use_flag, 0);
  EXPECT_TRUE(CatManager::CheckCageCat(0, 2, 1));  // the cached rows were reloaded
  access->InsertDataItem(3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
  // The extra argument is stored in state05 together with the use flag.
  save->UpdateItemUseFlag(3, 2, 0, 1, 2);
  EXPECT_EQ(access->GetDataItemOne(3, 2, 0)->use_flag, 1);
  EXPECT_EQ(access->GetDataItemOne(3, 2, 0)->state05, 2);
}

}  // namespace
