// The hamster and sale services of the save record: the hamster rows and the four in-memory timer
// lists (breeding, skill cool-downs, moods, sale offers), their per-frame step, the catch-up after
// time away and the write-back before a save, the inventory queries, and the acquisition log that
// tells the server about every newly gained item.

#include <algorithm>
#include <limits>

#include "cage/CatManager.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/sql/Transaction.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/NumberText.h"
#include "playerdata/SQLManager.h"
#include "playerdata/SaveData.h"
#include "shell/LocalizationCustom.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/JsonManager.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

namespace {

// The row fields, the ORMAccess calls and the posts below use plain integers, so the enum values
// are converted once here.
constexpr int32_t kCat = static_cast<int32_t>(ORMAccess::CategoryType::Cat);
constexpr int32_t kSale = static_cast<int32_t>(ORMAccess::CategoryType::Sale);
constexpr int32_t kCouplingEnd = static_cast<int32_t>(ORMAccess::UseFlagType::CouplingEnd);
constexpr int32_t kCoupling = static_cast<int32_t>(ORMAccess::UseFlagType::Coupling);
constexpr int32_t kWaiting = static_cast<int32_t>(ORMAccess::UseFlagType::Waiting);
constexpr int32_t kGet = static_cast<int32_t>(ORMAccess::UseFlagType::Get);
constexpr int32_t kSell = static_cast<int32_t>(ORMAccess::UseFlagType::Sell);
constexpr int32_t kSkillState = static_cast<int32_t>(ORMAccess::StateType::SkillTime);
constexpr int32_t kFeelingState = static_cast<int32_t>(ORMAccess::StateType::FeelingTime);
constexpr const char* kInitFeelingTimeCatKey = "InitFeelingTimeCat";

// The mood settings pushed by the server (seconds).
int32_t FeelingTimeSetting() { return DiamondShop::FeelingTime.Get(); }
int32_t DiseaseTimeSetting() { return DiamondShop::DiseaseTime.Get(); }
int32_t FeelingRandomTimeSetting() { return DiamondShop::FeelingRandomTime.Get(); }

// SaleRestTime entries hold no reference to their SaveData, so they reach the database through the
// live instance. Null means either no live instance or no open database, and callers must check
// for it.
ORMAccess* LiveDatabase() {
  SaveData* live = SaveData::instance.get();
  return live != nullptr ? live->SaveDatabase() : nullptr;
}

// A hamster is identified by two numbers together: its kind (item_id in the rows) and its identity
// number (state03). Matching on the kind alone would confuse two copies of the same kind.
template <class Entry>
bool SameCopy(const Entry& entry, int32_t catNo, int32_t identityNo) {
  return entry.catNo == catNo && entry.identityNo == identityNo;
}

}  // namespace

// ---------------------------------------------------------------- loading

void SaveData::LoadCat() {
  // The order matters. The kinds come first because LoadUserCat looks them up for the love count,
  // and the user rows come before the three timer lists because those are built from
  // tbl_user_catList, not from the database.
  SaveData& live = Live();
  // The hamster half is on unless the scene's app-wide manager switches it off.
  const MainManager* manager = live.mainManager.get();
  if (manager != nullptr && !manager->catFlag) return;
  ORMAccessMst* master = live.oRMAccessMst.get();
  live.mst_catList = master != nullptr ? master->GetMstCatAll() : std::vector<Mst_Cat>{};
  // Without the kinds nothing further runs: the user rows and timer lists keep their previous
  // contents, no default pieces are added and no waiting items are reported.
  if (live.mst_catList.empty()) return;
  live.LoadUserCat();
  live.LoadCouplingCat();
  live.LoadSkillCoolTimeCat();
  live.LoadFeelingTimeCat();
  if (SQLManager* manager = live.SaveManager()) {
    // The default pieces of a first run are written together: one commit, not one a piece.
    engine::sql::Transaction defaults(manager->db());
    for (ORMAccess::CategoryType category : {ORMAccess::CategoryType::Ground, ORMAccess::CategoryType::Food,
                                             ORMAccess::CategoryType::Fence, ORMAccess::CategoryType::BackGround})
      live.GetDefaultItem(static_cast<int32_t>(category));
    if (defaults.Active()) defaults.Commit();
  }
  live.CheckSendGetCatData();
  live.loginStrokeNum = 0;
  live.loginEatNum = 0;
}

// Reloads the rows and recounts the static totals from zero, so the repeated calls from UseSkill
// and UpdateItemUseFlag do not count a hamster twice. Values below 1 are skipped: state01 values
// of 3, -1 and 4 give a StrokeNum of 7.
void SaveData::LoadUserCat() {
  SaveData& live = Live();
  ORMAccess* access = live.SaveDatabase();
  live.tbl_user_catList = access != nullptr ? access->GetDataItemList(kCat) : std::vector<Tbl_User_Item>{};
  CatManager::StrokeNum = 0;
  CatManager::EatNum = 0;
  CatManager::LoveMaxNum = 0;
  for (const Tbl_User_Item& row : live.tbl_user_catList) {
    if (row.state01 > 0) CatManager::StrokeNum += row.state01;
    if (row.state02 > 0) CatManager::EatNum += row.state02;
    // A row whose kind is not in mst_catList still adds to the stroke and eat totals but cannot
    // count towards LoveMaxNum, because the needed amounts are unknown.
    const std::optional<Mst_Cat> kind = live.SearchCat(row.item_id);
    if (kind &&
        CatManager::CheckLoveMax(row.state01, row.state02, row.item_id, row.state03, kind->need_stroke, kind->need_eat))
      CatManager::LoveMaxNum += 1;
  }
}

// Rebuilds the timers from the loaded rows, with state05 as the remaining time. One row already
// marked CouplingEnd is enough to raise couplingFinish, even while other breedings are still
// running.
void SaveData::LoadCouplingCat() {
  SaveData& live = Live();
  live.couplingCatList.clear();
  live.couplingFinish = false;
  for (const Tbl_User_Item& row : live.tbl_user_catList) {
    if (row.use_flag == kCoupling)
      live.couplingCatList.push_back({row.item_id, row.state03, static_cast<float>(row.state05)});
    if (row.use_flag == kCouplingEnd) live.couplingFinish = true;
  }
}

// Only rows with time left get an entry, so a hamster missing from this list counts as ready. The
// rebuild replaces the running values with state06 from the loaded rows.
void SaveData::LoadSkillCoolTimeCat() {
  SaveData& live = Live();
  live.skillCoolTimeCatList.clear();
  for (const Tbl_User_Item& row : live.tbl_user_catList) {
    if (row.state06 > 0)
      live.skillCoolTimeCatList.push_back({row.item_id, row.state03, static_cast<float>(row.state06)});
  }
}

// Only hamsters in the current cage get an entry here; others join later through
// CageInFeelingTimeCat. The mood itself is not read from the row but worked out from state08, so a
// reload can draw a different one.
void SaveData::LoadFeelingTimeCat() {
  SaveData& live = Live();
  live.feelingTimeCatList.clear();
  for (const Tbl_User_Item& row : live.tbl_user_catList) {
    if (!CatManager::CheckCageCat(live.cageNo, row.item_id, row.state03)) continue;
    live.feelingTimeCatList.push_back(
        {row.item_id, row.state03, static_cast<float>(row.state08), live.CheckFeelingType(row.state08)});
  }
}

// Ended offers are stored with -1 in state01, so the test below 1 keeps them out. Without a
// database the list ends up empty.
void SaveData::LoadSaleRestTime() {
  SaveData& live = Live();
  live.saleRestTimeList.clear();
  ORMAccess* access = live.SaveDatabase();
  if (access == nullptr) return;
  for (const Tbl_User_Item& row : access->GetDataItemList(kSale)) {
    if (row.state01 < 1) continue;
    if (row.state03 == 0 && row.use_flag > 0) continue;
    live.saleRestTimeList.push_back({row.item_id, row.state03, static_cast<float>(row.state01)});
  }
}

// ---------------------------------------------------------------- breeding timers

namespace {

// A breeding that ran out: its row is finished, the timer goes, and the last one to go raises
// couplingFinish.
void FinishCoupling(SaveData& live, size_t index) {
  const SaveData::CouplingCat entry = live.couplingCatList[index];
  if (ORMAccess* access = live.SaveDatabase())
    access->UpdateRestTime(kCat, entry.catNo, entry.identityNo, 0, kCouplingEnd);
  live.couplingCatList.erase(live.couplingCatList.begin() + static_cast<std::ptrdiff_t>(index));
  if (live.couplingCatList.empty()) live.couplingFinish = true;
}

// Writing 0 keeps the finished cool-down from returning the next time the rows are loaded. The
// erase shifts later entries down by one, so callers must walk the list from the back.
void FinishSkillCoolTime(SaveData& live, size_t index) {
  const SaveData::SkillCoolTimeCat entry = live.skillCoolTimeCatList[index];
  if (ORMAccess* access = live.SaveDatabase()) access->UpdateSkillRestTime(kCat, entry.catNo, entry.identityNo, 0);
  live.skillCoolTimeCatList.erase(live.skillCoolTimeCatList.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void SaveData::UpdateCouplingCat() {
  SaveData& live = Live();
  const float dt = engine::Time::deltaTime();
  // Walking backwards makes erasing inside the loop harmless to the walk: with three entries,
  // removing index 1 moves the old index 2 there, and that one has already been handled. The test
  // before the decrement also lets the unsigned index stop correctly on an empty list.
  for (size_t i = live.couplingCatList.size(); i-- > 0;) {
    live.couplingCatList[i].restTime -= dt;
    if (live.couplingCatList[i].restTime <= 0) FinishCoupling(live, i);
  }
}

// Applies time away in one step, or ends every breeding when zeroFlag is set. An entry with 50
// left and a minusTime of 80 reaches -30 and is finished; with 100 left it keeps 20.
void SaveData::InitCouplingCat(float minusTime, bool zeroFlag) {
  SaveData& live = Live();
  for (size_t i = live.couplingCatList.size(); i-- > 0;) {
    // FinishCoupling erases this element, so the reference must not be used after that call.
    CouplingCat& entry = live.couplingCatList[i];
    entry.restTime = zeroFlag ? 0.0f : entry.restTime - minusTime;
    if (entry.restTime <= 0) FinishCoupling(live, i);
  }
}

// Stores whole numbers only. An entry whose converted rest is not above 0 is written as ended, yet
// it stays in the list and couplingFinish is untouched; the next UpdateCouplingCat or
// InitCouplingCat that brings it to 0 does that part.
void SaveData::SaveCouplingCat() {
  SaveData& live = Live();
  ORMAccess* access = live.SaveDatabase();
  if (access == nullptr) return;
  for (const CouplingCat& entry : live.couplingCatList) {
    const int32_t rest = playerdata::TruncateToInt32(entry.restTime);
    if (rest > 0) access->UpdateRestTime(kCat, entry.catNo, entry.identityNo, rest, kCoupling);
    else access->UpdateRestTime(kCat, entry.catNo, entry.identityNo, 0, kCouplingEnd);
  }
}

// Compares the first two entries and returns the longer rest, so 30 and 50 give 50. An empty list
// gives 0, the same as a breeding with no time left.
float SaveData::CalcCouplingRestTime() {
  const std::vector<CouplingCat>& list = Live().couplingCatList;
  if (list.empty()) return 0;
  if (list.size() == 1) return list[0].restTime;
  return list[1].restTime > list[0].restTime ? list[1].restTime : list[0].restTime;
}

// ---------------------------------------------------------------- skill cool-downs

void SaveData::UpdateSkillCoolTimeCat() {
  SaveData& live = Live();
  const float dt = engine::Time::deltaTime();
  for (size_t i = live.skillCoolTimeCatList.size(); i-- > 0;) {
    SkillCoolTimeCat& entry = live.skillCoolTimeCatList[i];
    // A cool-down stands still while its hamster is outside the current cage, unlike a breeding
    // timer, which runs regardless.
    if (!CatManager::CheckCageCat(live.cageNo, entry.catNo, entry.identityNo)) continue;
    entry.restTime -= dt;
    if (entry.restTime <= 0) FinishSkillCoolTime(live, i);
  }
}

// The catch-up follows the same cage rule as the frame step: away time is taken only from caged
// hamsters. zeroFlag ignores the cage and ends all cool-downs.
void SaveData::InitSkillCoolTimeCat(float minusTime, bool zeroFlag) {
  SaveData& live = Live();
  for (size_t i = live.skillCoolTimeCatList.size(); i-- > 0;) {
    SkillCoolTimeCat& entry = live.skillCoolTimeCatList[i];
    if (zeroFlag) entry.restTime = 0;
    else if (CatManager::CheckCageCat(live.cageNo, entry.catNo, entry.identityNo)) entry.restTime -= minusTime;
    if (entry.restTime <= 0) FinishSkillCoolTime(live, i);
  }
}

// The same reduction as InitSkillCoolTimeCat for a single hamster. If it has no running cool-down,
// nothing happens.
void SaveData::MinusSkillCoolTimeCat(float minusTime, bool zeroFlag, int32_t catNo, int32_t identityNo) {
  SaveData& live = Live();
  for (size_t i = live.skillCoolTimeCatList.size(); i-- > 0;) {
    SkillCoolTimeCat& entry = live.skillCoolTimeCatList[i];
    if (!SameCopy(entry, catNo, identityNo)) continue;
    if (zeroFlag) entry.restTime = 0;
    else if (CatManager::CheckCageCat(live.cageNo, entry.catNo, entry.identityNo)) entry.restTime -= minusTime;
    if (entry.restTime <= 0) FinishSkillCoolTime(live, i);
  }
}

// Entries outside the cage are written too, with their paused rest. A negative rest is stored as
// 0, which LoadSkillCoolTimeCat treats as ready.
void SaveData::SaveSkillCoolTimeCat() {
  SaveData& live = Live();
  ORMAccess* access = live.SaveDatabase();
  if (access == nullptr) return;
  for (const SkillCoolTimeCat& entry : live.skillCoolTimeCatList) {
    const int32_t rest = playerdata::TruncateToInt32(entry.restTime);
    access->UpdateSkillRestTime(kCat, entry.catNo, entry.identityNo, rest < 0 ? 0 : rest);
  }
}

// The new rest must reach the database before LoadUserCat rereads the rows, and that must precede
// the list rebuild, which reads those rows. Reversing the steps would build the list from the old
// state06.
void SaveData::UseSkill(int32_t catNo, int32_t identityNo, int32_t restTime) {
  SaveData& live = Live();
  if (ORMAccess* access = live.SaveDatabase()) access->UpdateDataState(kCat, catNo, identityNo, kSkillState, restTime);
  live.LoadUserCat();
  live.LoadSkillCoolTimeCat();
}

// Returns 0 both for a hamster that is ready and for one that is not known.
float SaveData::GetSkillCoolTime(int32_t catNo, int32_t identityNo) {
  for (const SkillCoolTimeCat& entry : Live().skillCoolTimeCatList) {
    if (SameCopy(entry, catNo, identityNo)) return entry.restTime;
  }
  return 0;
}

// skillId is used as a zero-based position in skillList, not matched against a field, so the order
// of the list matters. An unloaded list or a position out of range gives an empty text.
std::string SaveData::GetSkillDescription(int32_t skillId) {
  const std::optional<std::vector<Mst_Skill>>& skills = Live().skillList;
  if (!skills || skillId < 0 || static_cast<size_t>(skillId) >= skills->size()) return "";
  const Mst_Skill& skill = (*skills)[static_cast<size_t>(skillId)];
  return LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal) ? skill.description
                                                                                : skill.description_en;
}

// ---------------------------------------------------------------- moods

SaveData::FeelingType SaveData::CheckFeelingType(int32_t feelingTime) {
  // The disease limit is tested first so that it wins over the ordinary moods. With limits of 100
  // and 300, a time of 99 gives None, 100 to 299 a random mood, and 300 Disease.
  if (feelingTime >= DiseaseTimeSetting()) return FeelingType::Disease;
  // The upper bound is exclusive, so the draw gives 2, 3 or 4. Each call draws again, which is why
  // UpdateFeelingTimeCat has to hold on to the first result.
  if (feelingTime >= FeelingTimeSetting()) return static_cast<FeelingType>(engine::Random::Range(2, 5));
  return FeelingType::None;
}

// Mood time counts up, not down, and only for caged hamsters.
void SaveData::UpdateFeelingTimeCat() {
  SaveData& live = Live();
  const float dt = engine::Time::deltaTime();
  for (size_t i = live.feelingTimeCatList.size(); i-- > 0;) {
    FeelingTimeCat& entry = live.feelingTimeCatList[i];
    if (!CatManager::CheckCageCat(live.cageNo, entry.catNo, entry.identityNo)) continue;
    entry.feelingTime += dt;
    const FeelingType kind = live.CheckFeelingType(playerdata::TruncateToInt32(entry.feelingTime));
    // Disease replaces whatever mood is present, while an ordinary mood is taken only when there
    // is none yet. Without that second condition the mood would be redrawn on every frame past the
    // limit.
    if (kind == FeelingType::Disease) entry.feelingType = FeelingType::Disease;
    else if (kind != FeelingType::None && entry.feelingType == FeelingType::None) entry.feelingType = kind;
  }
}

// After the first run this changes only the times; the mood kinds are left for the next
// UpdateFeelingTimeCat. On the first run both arguments go unused and the rows get fresh calm
// times instead.
void SaveData::InitFeelingTimeCat(float minusTime, bool zeroFlag) {
  SaveData& live = Live();
  if (engine::Prefs::GetInt(kInitFeelingTimeCatKey, 0) != 0) {
    for (FeelingTimeCat& entry : live.feelingTimeCatList) {
      if (zeroFlag) entry.feelingTime = 0;
      else if (CatManager::CheckCageCat(live.cageNo, entry.catNo, entry.identityNo)) entry.feelingTime += minusTime;
    }
    return;
  }
  // The first catch-up on this device starts every hamster that never had a mood timer.
  engine::Prefs::SetInt(kInitFeelingTimeCatKey, 1);
  const std::vector<Tbl_User_Item> rows = live.tbl_user_catList;
  for (const Tbl_User_Item& row : rows) {
    // A state08 of 0 stands for a timer never started. ResetFeelingTime writes -2 or lower, so a
    // started timer cannot be mistaken for one at that moment.
    if (row.state08 == 0) live.ResetFeelingTime(row.item_id, row.state03);
  }
}

void SaveData::SaveFeelingTimeCat() {
  SaveData& live = Live();
  ORMAccess* access = live.SaveDatabase();
  if (access == nullptr) return;
  for (const FeelingTimeCat& entry : live.feelingTimeCatList) {
    access->UpdateDataState(kCat, entry.catNo, entry.identityNo, kFeelingState,
                            playerdata::TruncateToInt32(entry.feelingTime));
  }
}

// Restarts the mood below zero, so the hamster must first count up through the calm time. A
// setting of 10 draws from -11 to -2. The sum is done in 64 bits because adding 1 to the largest
// 32-bit setting would overflow.
void SaveData::ResetFeelingTime(int32_t catNo, int32_t identityNo) {
  SaveData& live = Live();
  // A calm time drawn from -(setting + 1) to -2 seconds; a setting below 1 leaves only -2.
  const int64_t lowest = -(static_cast<int64_t>(FeelingRandomTimeSetting()) + 1);
  int32_t calm = -2;
  if (lowest < -2) {
    const int64_t bounded = std::max<int64_t>(lowest, std::numeric_limits<int32_t>::min());
    calm = engine::Random::Range(static_cast<int32_t>(bounded), -1);
  }
  // The row is written whether or not the hamster is in the list, so one outside the cage is reset
  // as well.
  if (ORMAccess* access = live.SaveDatabase()) access->UpdateDataState(kCat, catNo, identityNo, kFeelingState, calm);
  for (FeelingTimeCat& entry : live.feelingTimeCatList) {
    if (!SameCopy(entry, catNo, identityNo)) continue;
    entry.feelingTime = static_cast<float>(calm);
    entry.feelingType = FeelingType::None;
  }
}

// Leaves an existing entry alone, so a repeated call does not throw away its running time. The row
// is read from the database because CageOutFeelingTimeCat stores the time there without updating
// tbl_user_catList.
void SaveData::CageInFeelingTimeCat(int32_t catNo, int32_t identityNo) {
  SaveData& live = Live();
  for (const FeelingTimeCat& entry : live.feelingTimeCatList) {
    if (SameCopy(entry, catNo, identityNo)) return;
  }
  ORMAccess* access = live.SaveDatabase();
  if (access == nullptr) return;
  const std::optional<Tbl_User_Item> row = access->GetDataItemOne(kCat, catNo, identityNo);
  if (!row) return;
  live.feelingTimeCatList.push_back(
      {catNo, identityNo, static_cast<float>(row->state08), live.CheckFeelingType(row->state08)});
}

// Saves the time before dropping the entry, otherwise what was counted since the last save would
// be lost. The mood kind is not stored and is worked out again on return to the cage.
void SaveData::CageOutFeelingTimeCat(int32_t catNo, int32_t identityNo) {
  SaveData& live = Live();
  for (size_t i = live.feelingTimeCatList.size(); i-- > 0;) {
    const FeelingTimeCat entry = live.feelingTimeCatList[i];
    if (!SameCopy(entry, catNo, identityNo)) continue;
    if (ORMAccess* access = live.SaveDatabase())
      access->UpdateDataState(kCat, catNo, identityNo, kFeelingState, playerdata::TruncateToInt32(entry.feelingTime));
    live.feelingTimeCatList.erase(live.feelingTimeCatList.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

SaveData::FeelingType SaveData::GetFeelingType(int32_t catNo, int32_t identityNo) {
  for (const FeelingTimeCat& entry : Live().feelingTimeCatList) {
    if (SameCopy(entry, catNo, identityNo)) return entry.feelingType;
  }
  return FeelingType::None;
}

bool SaveData::CheckExistFeelingType(int32_t feelingType) {
  const std::vector<FeelingTimeCat>& list = Live().feelingTimeCatList;
  return std::any_of(list.begin(), list.end(), [&](const FeelingTimeCat& entry) {
    return static_cast<int32_t>(entry.feelingType) == feelingType;
  });
}

// ---------------------------------------------------------------- sale offers

bool SaveData::SaleRestTime::SaveSaleRestTime(bool buy) {
  // Three outcomes for an offer with identity number 3: with 50 left and no purchase it keeps 3
  // and stores 50; run out, it becomes 4 and stores -1; bought with 50 left, it also becomes 4 and
  // stores -1. The return value tells the caller whether to drop the entry.
  const int32_t rest = playerdata::TruncateToInt32(restTime);
  const int32_t old = identityNo;
  const bool ended = rest < 1 || buy;
  // Only numbers from 1 upwards advance; 0 stays 0. The largest 32-bit value also stays as it is,
  // since adding 1 would overflow.
  if (old >= 1 && ended && old < std::numeric_limits<int32_t>::max()) identityNo = old + 1;
  if (ORMAccess* access = LiveDatabase()) {
    // The number is updated first because the state write below addresses the row by the new
    // number.
    access->UpdateIdentityNo(kSale, id, identityNo);
    // An offer numbered 0 that is bought with time left keeps that time in its row, although the
    // method still reports it as ended.
    const int32_t value = (rest > 0 && !(buy && old > 0)) ? rest : -1;
    access->UpdateDataState(kSale, id, identityNo, 1, value);
  }
  return ended;
}

// Setting the rest to -1 makes SaveSaleRestTime see an ended offer, so a timer at or below 0 is
// closed and true is returned.
bool SaveData::SaleRestTime::CheckTime() {
  if (restTime > 0) return false;
  restTime = -1;
  return SaveSaleRestTime(false);
}

void SaveData::UpdateSaleRestTime() {
  SaveData& live = Live();
  const float dt = engine::Time::deltaTime();
  for (size_t i = live.saleRestTimeList.size(); i-- > 0;) {
    SaleRestTime& entry = live.saleRestTimeList[i];
    // A negative rest is not counted by the frame step; InitSaleRestTime has no such test and
    // closes the entry.
    if (entry.restTime < 0) continue;
    entry.restTime -= dt;
    if (entry.CheckTime()) live.saleRestTimeList.erase(live.saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Takes the time away from each offer at once: 60 left and 90 away gives -30, so the offer is
// closed and removed.
void SaveData::InitSaleRestTime(float minusTime) {
  SaveData& live = Live();
  for (size_t i = live.saleRestTimeList.size(); i-- > 0;) {
    SaleRestTime& entry = live.saleRestTimeList[i];
    entry.restTime -= minusTime;
    if (entry.CheckTime()) live.saleRestTimeList.erase(live.saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Saving can also end offers: one whose rest converts to less than 1 is closed and removed here
// without waiting for the frame step.
void SaveData::SaveSaleRestTimeAll() {
  SaveData& live = Live();
  for (size_t i = live.saleRestTimeList.size(); i-- > 0;) {
    if (live.saleRestTimeList[i].SaveSaleRestTime(false))
      live.saleRestTimeList.erase(live.saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Allows one entry per id, whatever the identity number. The new offer lives only in memory until
// one of the save paths writes it.
bool SaveData::CheckAndAddSaleRestTime(int32_t id, int32_t identityNo, float restTime) {
  std::vector<SaleRestTime>& list = Live().saleRestTimeList;
  if (std::any_of(list.begin(), list.end(), [&](const SaleRestTime& entry) { return entry.id == id; })) return false;
  list.push_back({id, identityNo, restTime});
  return true;
}

// The pointer leads into the vector itself, so adding or removing an offer, including by
// UpdateSaleRestTime, can invalidate it. Fetch it again instead of keeping it.
SaveData::SaleRestTime* SaveData::GetSaleRestTime(int32_t id) {
  for (SaleRestTime& entry : Live().saleRestTimeList) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

// The entry leaves the list whether or not it had ended. Removed unbought with time left, its row
// keeps the rest and number, so LoadSaleRestTime may pick it up again.
void SaveData::RemoveSaleRestTime(int32_t id, bool buy) {
  std::vector<SaleRestTime>& list = Live().saleRestTimeList;
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].id != id) continue;
    list[i].SaveSaleRestTime(buy);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

// ---------------------------------------------------------------- inventory

std::optional<Mst_Cat> SaveData::SearchCat(int32_t catNo) {
  // The match is on image_id, which is the number the user rows carry as item_id. The result is a
  // copy, so changing it does not affect mst_catList.
  for (const Mst_Cat& kind : Live().mst_catList) {
    if (kind.image_id == catNo) return kind;
  }
  return std::nullopt;
}

// Asks the database rather than the loaded rows. Rows with state04 from 1 to 99 do not count;
// GetBabyCatNum counts exactly that range, leaving out those marked Sell.
bool SaveData::CheckHaveCat(int32_t catNo) {
  ORMAccess* access = Live().SaveDatabase();
  if (access == nullptr) return false;
  const std::vector<Tbl_User_Item> rows = access->GetDataItemList(ORMAccess::CategoryType::Cat, catNo);
  return std::any_of(rows.begin(), rows.end(),
                     [](const Tbl_User_Item& row) { return row.state04 == 0 || row.state04 > 99; });
}

int32_t SaveData::GetBabyCatNum() {
  const std::vector<Tbl_User_Item>& rows = Live().tbl_user_catList;
  return static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [](const Tbl_User_Item& row) {
    return row.use_flag != kSell && row.state04 >= 1 && row.state04 <= 99;
  }));
}

void SaveData::GetDefaultItem(int32_t categoryType) {
  ORMAccess* access = Live().SaveDatabase();
  if (access == nullptr) return;
  // The default piece is added only when the reads say for certain that it is missing: a failed
  // read, or a row of the category that does not read, could hide the one already stored.
  const auto existing = access->ReadDataItemOne(categoryType, 1, 0);
  if (!existing.Whole() || !existing.rows.empty()) return;
  const auto rows = access->ReadDataItemList(categoryType);
  if (!rows.Whole()) {
    Debug::LogWarning("SaveData: the pieces of category " + std::to_string(categoryType) +
                      " do not all read; no default piece is added");
    return;
  }
  // A use_flag of 0 is taken as the piece in place. The default piece gets that flag only if no
  // other piece of the category holds it; otherwise it is added as merely owned.
  const bool placed =
      std::any_of(rows.rows.begin(), rows.rows.end(), [](const Tbl_User_Item& row) { return row.use_flag == 0; });
  access->InsertDataItem(categoryType, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, placed ? kGet : 0);
}

void SaveData::UpdateItemUseFlag(int32_t category, int32_t catNo, int32_t identityNo, int32_t useFlag) {
  UpdateItemUseFlag(category, catNo, identityNo, useFlag, static_cast<int32_t>(ORMAccess::State05Type::NotUse));
}

void SaveData::UpdateItemUseFlag(int32_t category, int32_t catNo, int32_t identityNo, int32_t useFlag,
                                 int32_t state05) {
  SaveData& live = Live();
  ORMAccess* access = live.SaveDatabase();
  if (access == nullptr) return;
  // For hamsters state05 is the breeding rest, so the state05 argument is ignored and not written.
  // The rows are reloaded to keep tbl_user_catList and the totals current, but the timer lists are
  // not rebuilt.
  if (category == kCat) {
    access->UpdateDataItem(kCat, catNo, identityNo, useFlag);
    live.LoadUserCat();
  } else {
    access->UpdateDataItem(category, catNo, identityNo, useFlag, state05);
  }
}

// ---------------------------------------------------------------- acquisition log

bool SaveData::SendGetCatData(int32_t catNo, int32_t identityNo, int32_t scale, int32_t category,
                              std::function<void(int32_t)> action) {
  // Only one callback can wait at a time; while one does, the call returns false and posts
  // nothing. It is stored before the post so that it is already in place when a reply arrives.
  SaveData& live = Live();
  if (live.successAction) return false;
  live.successAction = std::move(action);
  if (!live.PostGetCatData(catNo, identityNo, scale, category)) {
    // No reply will ever come to clear it, so the callback is not kept.
    live.successAction = nullptr;
    return false;
  }
  return true;
}

void SaveData::SendGetCatData(int32_t catNo, int32_t identityNo, int32_t scale, int32_t category) {
  Live().PostGetCatData(catNo, identityNo, scale, category);
}

bool SaveData::PostGetCatData(int32_t catNo, int32_t identityNo, int32_t scale, int32_t category) {
  using Quillmarsh::Json::JsonOperation;
  using Quillmarsh::Json::Post;
  // The handlers look up the instance when the reply arrives, since the SaveData may be gone by
  // then. Category, kind and identity number go out as action states 1 to 3, and
  // SendGetCatDataSuccess reads them back in that order to find the row.
  auto operation = Quillmarsh::Json::JsonManager::Create(
      Quillmarsh::Json::URL::InsertUserAction2(),
      [](JsonOperation& op) {
        if (SaveData* live = instance.get()) live->SendGetCatDataSuccess(op);
      },
      [](JsonOperation& op) {
        if (SaveData* live = instance.get()) live->SendGetCatDataFairule(op);
      },
      nullptr,
      {Post::DeviceID, Global::deviceId, Post::ActionState01, std::to_string(category), Post::ActionState02,
       std::to_string(catNo), Post::ActionState03, std::to_string(identityNo), Post::UserState1, std::to_string(scale),
       Post::ActionCategory, "6", Post::AppVerStr, Post::AppVer});
  if (!operation || operation->url().empty()) {
    Debug::LogWarning("SaveData: the acquisition log could not be sent");
    return false;
  }
  // The item stays unreported until the reply: on a fresh install the log waits for the device id.
  Quillmarsh::Json::DeviceIdPosts::Start(operation);
  // True means the post was handed over, not that the server has it.
  return true;
}

void SaveData::SendGetCatDataSuccess(Quillmarsh::Json::JsonOperation& operation) {
  SaveData& live = Live();
  const std::shared_ptr<CatGetData> reply = operation.GetJson<CatGetData>();
  if (!reply) {
    Debug::LogWarning("SaveData: the acquisition log reply does not read as a record; the item stays unreported");
    live.FinallyCat(-1);
    return;
  }
  // Marking the row Get stops CheckSendGetItemData from reporting it again. This comes before the
  // callback, so the callback already sees the updated row.
  live.UpdateItemUseFlag(reply->action_state01, reply->action_state02, reply->action_state03, kGet,
                         static_cast<int32_t>(ORMAccess::State05Type::NotUse));
  live.FinallyCat(reply->action_state02);
}

// The row keeps its flag, so a waiting item is sent again by the next CheckSendGetCatData. The
// callback receives -1 instead of a kind number.
void SaveData::SendGetCatDataFairule(Quillmarsh::Json::JsonOperation& /*operation*/) { Live().FinallyCat(-1); }

void SaveData::FinallyCat(int32_t catNo) {
  SaveData& live = Live();
  // The callback is moved out and the member cleared before the call, so the callback may itself
  // start another SendGetCatData. Clearing happens in any scene, because a leftover callback would
  // block later calls; only the call itself needs the Cage scene.
  std::function<void(int32_t)> action = std::move(live.successAction);
  live.successAction = nullptr;
  if (action && engine::SceneManager::GetActiveScene().name == "Cage") action(catNo);
}

// Reports the rows still flagged Waiting, without a callback, so several can be under way at once.
void SaveData::CheckSendGetItemData(int32_t categoryType) {
  SaveData& live = Live();
  ORMAccess* access = live.SaveDatabase();
  if (access == nullptr) return;
  for (const Tbl_User_Item& row : access->GetDataItemList(categoryType)) {
    if (row.use_flag == kWaiting) live.SendGetCatData(row.item_id, row.state03, row.state04, categoryType);
  }
}

// Walks the category numbers from Cat to Sale, so a category is covered only if its value lies
// between those two.
void SaveData::CheckSendGetCatData() {
  for (int32_t category = kCat; category <= kSale; ++category) CheckSendGetItemData(category);
}
