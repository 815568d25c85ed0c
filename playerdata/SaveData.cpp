/*
 * Moves the player's record between memory and the numbered rows of the save database, and derives
 * the level and the lists from it. The first wake of a run loads the record; afterwards other code
 * changes it in memory, and Save writes all value rows or none. Operations go through the live
 * instance, so a call on a duplicate component still reaches the same record. Two static flags
 * steer this: initFlag lets the load run once, and loadFailed blocks record saves after a failed
 * read. Loading has a fixed order, since the level needs the stage stars and a save needs the
 * lists.
 */
#include "playerdata/SaveData.h"

#include <set>

#include "cage/DressUp.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/net/LogMask.h"
#include "engine/sql/Transaction.h"
#include "map/WorldManager.h"
#include "playerdata/IdentityCopy.h"
#include "playerdata/RepairMark.h"
#include "playerdata/SaveDataRows.h"
#include "playerdata/SQLManager.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"
#include "toolkit/TimeCustom.h"
#include "toolkit/basic/data/Serialize.h"
#include "toolkit/android/UserData.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"

// Falls back to the component itself while no instance is registered, so the reference is valid in
// either case.
SaveData& SaveData::Live() {
  SaveData* live = instance.get();
  return live != nullptr ? *live : *this;
}

// ---------------------------------------------------------------- breeding outcome lists

SaveData::Mix::Mix(const std::vector<int32_t>& pairs) {
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) born.push_back({pairs[i], pairs[i + 1]});
}

void SaveData::Mix::Add(const Mix* other) {
  if (other == nullptr) return;
  born.insert(born.end(), other->born.begin(), other->born.end());
}

// ---------------------------------------------------------------- instance and wake

void SaveData::RegisterReset() {
  // The local static makes the registration happen once, however many components wake. The reset
  // sets initFlag again, so the next run loads its record afresh.
  [[maybe_unused]] static const bool registered = (engine::World::AddStaticReset([] {
                                                     instance = nullptr;
                                                     initFlag = true;
                                                     loadFailed = false;
                                                     StageFreePlay = false;
                                                   }),
                                                   true);
}

void SaveData::Awake() {
  RegisterReset();
  // A second component leaves before it touches the shared state; otherwise it would take over as
  // the live instance with an empty record.
  if (instance && instance.get() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject()->root());
  // The record (and with it the device id) is loaded before the hamster lists, so that the
  // acquisition logs posted again at start carry the player's device id.
  if (initFlag) {
    // InitGlobal has to come first: it blanks the global device id, which Load then fills from the
    // record.
    InitGlobal();
    Load();
    // Cleared whatever Load returned, so a failed read is not tried again by a later wake in the
    // same run.
    initFlag = false;
  }
  LoadCat();
}

void SaveData::Update() {
  // A duplicate can still get a frame before it is destroyed; without this test the timers would
  // run down twice in that frame.
  if (instance.get() != this) return;
  UpdateCouplingCat();
  UpdateSkillCoolTimeCat();
  UpdateFeelingTimeCat();
  UpdateSaleRestTime();
}

void SaveData::OnApplicationPause(bool paused) {
  if (paused) Save(false);
}

void SaveData::InitGlobal() {
  Global::mono = this;
  Global::deviceId = "";
  Global::country = Quill::Android::UserData::CountryCode();
  Debug::Log("deviceId = " + engine::net::LogMask::Value("device_id", Global::deviceId));
  Debug::Log("country = " + Global::country);
}

SaveData::Data* SaveData::LiveData() {
  SaveData* live = instance.get();
  return live != nullptr ? &live->data : nullptr;
}

SQLManager* SaveData::SaveManager() const {
  ORMAccess* access = oRMAccess.get();
  return access != nullptr ? access->Manager() : nullptr;
}

ORMAccess* SaveData::SaveDatabase() const { return SaveManager() != nullptr ? oRMAccess.get() : nullptr; }

// ---------------------------------------------------------------- load

namespace {

// The rows of the record a repaired database no longer holds: the merge after the repair takes
// them from the server's copy.
void MarkRowsTheRepairLost(const std::vector<Tbl_Data_Int>& intRows, const std::vector<Tbl_Data_Str>& strRows) {
  // Starts from every known id and strikes out those that were read; what remains is lost. With
  // three ids and rows 0 and 2 read, the set is {1}. A row that is present but holds an unreadable
  // text does not count as lost.
  std::set<int32_t> lostInt;
  std::set<int32_t> lostStr;
  for (int32_t id = 0; id < playerdata::kIntRowCount; ++id) lostInt.insert(id);
  for (int32_t id = 0; id < playerdata::kStrRowCount; ++id) lostStr.insert(id);
  for (const Tbl_Data_Int& row : intRows) lostInt.erase(row.Id);
  for (const Tbl_Data_Str& row : strRows) lostStr.erase(row.Id);
  playerdata::RepairMark::Keep(lostInt, lostStr);
}

}  // namespace

bool SaveData::Load() {
  SaveData& live = Live();
  ORMAccess* access = live.SaveDatabase();
  if (access == nullptr) return false;

  auto intRows = access->QueryDataInt();
  auto strRows = access->QueryDataStr();
  // Both tables must read before anything in memory changes, so a half-read record never replaces
  // the current one.
  if (!intRows.ok || !strRows.ok) {
    Debug::LogError(
        "SaveData: the save database could not be read; the stored record is left untouched and "
        "nothing is saved over it in this run");
    loadFailed = true;
    return false;
  }
  loadFailed = false;

  // Starts from the defaults, so a row that is absent leaves its field at the default and nothing
  // of the former record shines through.
  Data loaded;
  for (const Tbl_Data_Int& row : intRows.rows) playerdata::ReadIntRow(loaded, row.Id, row.Data);
  for (const Tbl_Data_Str& row : strRows.rows) {
    if (!playerdata::ReadStrRow(loaded, row.Id, row.Data))
      Debug::LogWarning("SaveData: text row " + std::to_string(row.Id) +
                        " does not hold a number; the field keeps its default");
  }
  live.data = std::move(loaded);
  const bool repaired = live.SaveManager()->repaired();
  // Works from the rows as they were read, so an identity row that is restored just below stays
  // marked as lost for the merge.
  if (repaired) MarkRowsTheRepairLost(intRows.rows, strRows.rows);
  if (repaired && playerdata::IdentityCopy::RestoreInto(live.data)) {
    Debug::LogWarning(
        "SaveData: the repaired save database had lost the player's identity; it is taken back from "
        "the stored settings");
    // Only the identity rows are written here. A full Save would rebuild the collection and dress
    // texts from lists that are not loaded until further down, and so overwrite the stored ones.
    live.SaveIdentityRows();
  }

  // Must run before SetLevelFromStar, which takes the level from the total of the stage stars.
  WorldManager::LoadStageData();
  WorldManager::InitDebugDevice();
  // With no stored id the global one stays empty and DeviceIdKnown is not called.
  if (live.data.deviceId && !live.data.deviceId->empty()) {
    Global::deviceId = *live.data.deviceId;
    Quillmarsh::Json::DeviceIdPosts::DeviceIdKnown();
  }

  // Passes false because the collection and dress lists are still unloaded, and a save at this
  // point would write their texts from them.
  live.SetLevelFromStar(false);
  if (ORMAccessMst* master = live.oRMAccessMst.get()) {
    live.skillList = master->GetMstSkillAll();
    live.LoadMix();
    live.stageCoinList = master->GetMstStageCoinAll();
    live.trainingList = master->GetMstTrainingAll();
  }
  if (ORMAccessHamster* previous = live.oRMAccessHamster.get()) {
    live.oldUser = previous->GetUser();
    live.oldHamsterList = previous->GetHamsterList();
    live.oldItemList = previous->GetItemList();
  }
  if (ORMAccessMst* master = live.oRMAccessMst.get()) live.mst_collectionList = master->GetMstCollectionAll();
  live.LoadCollectionNumList();
  for (int32_t type = 0; type < static_cast<int32_t>(DressUp::Type::Max); ++type) live.LoadDressList(type);
  live.LoadSaleRestTime();
  return true;
}

void SaveData::LoadMix() {
  SaveData& live = Live();
  ORMAccessMst* master = live.oRMAccessMst.get();
  if (master == nullptr) return;
  live.mstMixList = master->GetMstMixAll();
  std::vector<Mix> mixes;
  for (const Mst_Mix& row : *live.mstMixList) {
    // The values alternate probability and born id, as the Mix constructor pairs them. Each row
    // gives one Mix, so mixList and mstMixList share their indexes.
    mixes.emplace_back(std::vector<int32_t>{row.probability1, row.born_id1, row.probability2, row.born_id2,
                                            row.probability3, row.born_id3, row.probability4, row.born_id4,
                                            row.probability5, row.born_id5});
  }
  live.mixList = std::move(mixes);
}

// ---------------------------------------------------------------- level from the normal stars

void SaveData::SetLevelFromStar(bool save) {
  SaveData& live = Live();
  // Without the master database the stored level stands.
  ORMAccessMst* master = live.oRMAccessMst.get();
  if (master == nullptr) return;
  const int32_t total = WorldManager::getStageStarsNumAll();
  int32_t level = 1;
  // Relies on rows with rising star needs, since the first one out of reach ends the search. With
  // needs 0, 10 and 25 for ids 1, 2 and 3, a total of 12 gives level 2. If even the first need is
  // not met, the level is 1.
  for (const Mst_Level& row : master->GetMstLevelAll()) {
    if (row.star > total) break;
    level = row.id;
  }
  live.data.level = level;
  live.LoadLevel();
  if (save) live.Save();
}

void SaveData::LoadLevel() {
  SaveData& live = Live();
  ORMAccessMst* master = live.oRMAccessMst.get();
  if (master == nullptr) return;
  live.currentLevel = master->GetMstLevel(live.data.level);
  // Level ids are taken as consecutive. When no row follows, the current level also stands in as
  // the next one and levelMax tells the two cases apart.
  live.nextLevel = master->GetMstLevel(live.data.level + 1);
  if (live.nextLevel) {
    live.levelMax = false;
  } else {
    live.nextLevel = live.currentLevel;
    live.levelMax = true;
  }
}

// ---------------------------------------------------------------- save

bool SaveData::Save(bool /*commitFlag*/) {
  SaveData& live = Live();
  SQLManager* manager = live.SaveManager();
  if (manager == nullptr) return false;
  ORMAccess& access = *live.oRMAccess;
  if (loadFailed) return false;  // said once by the load
  // Comes before the row values are taken from the record, so that the time counted here is part
  // of this save.
  if (MainManager* app = MainManager::instance.get()) app->CountPlayTime();

  // Only the ids are read, so a stored row whose value does not read is updated in place.
  auto intQuery = access.QueryDataIntIds();
  auto strQuery = access.QueryDataStrIds();
  if (!intQuery.ok || !strQuery.ok) {
    Debug::LogWarning("SaveData: the save database could not be read; nothing was saved");
    return false;
  }
  std::vector<Tbl_Data_Int>& intRows = intQuery.rows;
  std::vector<Tbl_Data_Str>& strRows = strQuery.rows;

  // From here on each early return leaves the transaction uncommitted, so rows already written are
  // dropped and the stored record stays the complete earlier one.
  engine::sql::Transaction transaction(manager->db());
  if (!transaction.Active()) return false;
  const auto rolledBack = [] {
    Debug::LogWarning("SaveData: a statement of the save failed; the save was rolled back");
    return false;
  };
  // The ids must rise: the upsert searches a sorted list from which earlier ids have already been
  // taken out.
  for (int32_t id = 0; id < playerdata::kIntRowCount; ++id) {
    if (!live.InsertAndUpdateInt(intRows, id, playerdata::IntRowValue(live.data, id))) return rolledBack();
  }
  // The list-valued texts are rebuilt from their lists before their rows are written.
  live.SaveCollectionNumList();
  for (int32_t type = 0; type < static_cast<int32_t>(DressUp::Type::Max); ++type) live.SaveDressList(type);
  // Read once, so that text rows depending on the time all refer to the same moment.
  const int64_t now = Quill::TimeCustom::NowTicks();
  for (int32_t id = 0; id < playerdata::kStrRowCount; ++id) {
    if (!live.InsertAndUpdateStr(strRows, id, playerdata::StrRowValue(live.data, id, now))) return rolledBack();
  }
  if (!transaction.Commit()) return rolledBack();
  // Done only after the commit, so the copy in the settings follows a record that was really
  // stored.
  playerdata::IdentityCopy::Keep(live.data);
  return true;
}

bool SaveData::SaveIdentityRows() {
  ORMAccess* access = SaveDatabase();
  if (access == nullptr) return false;
  auto strQuery = access->QueryDataStrIds();
  if (!strQuery.ok) return false;
  engine::sql::Transaction transaction(SaveManager()->db());
  if (!transaction.Active()) return false;
  const int64_t now = Quill::TimeCustom::NowTicks();
  // The ids are in rising order, as the upsert's shrinking list requires.
  for (const auto id : {tbl_data_str_index::deviceId, tbl_data_str_index::userName}) {
    const auto row = static_cast<int32_t>(id);
    if (!InsertAndUpdateStr(strQuery.rows, row, playerdata::StrRowValue(data, row, now))) return false;
  }
  return transaction.Commit();
}

// Chooses update or insert by walking the rows, which must be sorted by Id. A match is erased, so
// the next id finds its row at the front; a larger Id proves that the row is missing. With stored
// rows 0 and 2, saving ids 0 to 2 updates 0, inserts 1 and updates 2. In an unsorted list an
// existing row could be taken for a missing one and inserted again.
bool SaveData::InsertAndUpdateInt(std::vector<Tbl_Data_Int>& list, int32_t id, int32_t value) {
  ORMAccess* access = Live().SaveDatabase();
  if (access == nullptr) return false;
  for (auto row = list.begin(); row != list.end(); ++row) {
    if (row->Id == id) {
      // Erasing invalidates the iterator, which is why the function returns at once and does not
      // continue the loop.
      list.erase(row);
      return access->UpdateDataInt2(id, value);
    }
    if (row->Id > id) break;
  }
  return access->InsertDataInt2(id, value);
}

// Follows the same search as the number rows and needs the same sorted list. An absent value is
// handed on as absent, not turned into an empty text.
bool SaveData::InsertAndUpdateStr(std::vector<Tbl_Data_Str>& list, int32_t id,
                                  const std::optional<std::string>& value) {
  ORMAccess* access = Live().SaveDatabase();
  if (access == nullptr) return false;
  for (auto row = list.begin(); row != list.end(); ++row) {
    if (row->Id == id) {
      list.erase(row);
      return access->UpdateDataStr2(id, value);
    }
    if (row->Id > id) break;
  }
  return access->InsertDataStr2(id, value);
}

void SaveData::StageSave(int32_t gameMode, int32_t stage, int32_t stars) {
  if (ORMAccess* access = Live().SaveDatabase()) access->UpdateStage(gameMode, stage, stars);
}

void SaveData::ScoreSave(int32_t score) {
  if (ORMAccess* access = Live().oRMAccess.get()) access->UpdateDataScore(score);
}

// An empty list can also mean that there is no database access.
std::vector<Tbl_Score> SaveData::GetScore() {
  ORMAccess* access = Live().oRMAccess.get();
  return access != nullptr ? access->GetDataScore() : std::vector<Tbl_Score>{};
}

void SaveData::Commit() { Quillmarsh::Basic::Data::Serialize::Commit(); }

// Adds without applying chanceMax, so a caller that wants the limit must keep it; a negative value
// takes points away. Without a live instance the points are dropped.
void SaveData::AddChancePoint(int32_t add) {
  SaveData* live = instance.get();
  if (live == nullptr) return;
  live->data.chancePoint += add;
  live->Save();
}

// ---------------------------------------------------------------- stored-setting counters

void SaveData::SaveDialogOkIdList(int32_t index, bool flag) {
  const std::string key = dialogOkIdListKey + std::to_string(index);
  if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, 0);
  engine::Prefs::SetInt(key, flag ? 1 : 0);
}

// Asking about an unknown dialog also writes its key with 0, so this query can change the stored
// settings.
bool SaveData::GetDialogOkIdList(int32_t index) {
  const std::string key = dialogOkIdListKey + std::to_string(index);
  if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, 0);
  return engine::Prefs::GetInt(key, 0) > 0;
}

// Each call counts one more refusal, starting from 0 for a dialog without a key.
void SaveData::SaveDialogNoIdList(int32_t index) {
  engine::Prefs::SetInt(dialogNoIdListKey + std::to_string(index), GetDialogNo(index) + 1);
}

int32_t SaveData::GetDialogNo(int32_t index) {
  return engine::Prefs::GetInt(dialogNoIdListKey + std::to_string(index), 0);
}

// NoSumMax is 5, so the answer is true from the fifth refusal on: 5 > 4, while 4 > 4 is false.
bool SaveData::GetDialogNoIdList(int32_t index) { return GetDialogNo(index) > NoSumMax - 1; }

int32_t SaveData::AccountDeleteStatus() { return engine::Prefs::GetInt(AccountDeleteStatusKey, 0); }

void SaveData::SetAccountDeleteStatus(int32_t value) {
  engine::Prefs::SetInt(AccountDeleteStatusKey, value);
  // Saved at once, unlike the dialog counters above, so the status does not depend on a later save
  // of the settings.
  engine::Prefs::Save();
}
