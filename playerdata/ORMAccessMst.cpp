/*
 * Answers lookups in the master tables with fixed SELECTs and bound values, and swaps in the
 * shipped database file while the stored version is behind. Lookups end in List or First, which
 * ask Manager() for an open connection and give an empty result without one. Awake starts the
 * refresh: the member RefreshWorkingCopy passes the asset to the static overload, FileCopy
 * replaces the file where needed, the version is stored, and a manager that has this file open
 * reopens it.
 */
#include "playerdata/ORMAccessMst.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Prefs.h"
#include "toolkit/store/AtomicFile.h"
#include "toolkit/Debug.h"

namespace {

// Whether the file holds exactly these bytes (false when it cannot be read).
bool HoldsBytes(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  // Comparing sizes first spares reading a file that cannot match. The call on the left fills ec
  // before the right side tests it.
  if (std::filesystem::file_size(path, ec) != bytes.size() || ec) return false;
  std::ifstream in(path, std::ios::binary);
  std::string held(bytes.size(), '\0');
  return in.read(held.data(), static_cast<std::streamsize>(held.size())) && held == bytes;
}

}  // namespace

SQLManager* ORMAccessMst::Manager() const {
  SQLManager* manager = dbManager.get();
  return manager != nullptr && manager->IsOpen() ? manager : nullptr;
}

template <class T, class... P>
std::vector<T> ORMAccessMst::List(std::string_view sql, const P&... params) {
  SQLManager* manager = Manager();
  if (manager == nullptr) return {};
  return manager->db().QueryReadable<T>(sql, params...).rows;
}

// Tells "no row" from a row of default values by found; a missing database looks like "no row" to
// the caller.
template <class T, class... P>
std::optional<T> ORMAccessMst::First(std::string_view sql, const P&... params) {
  SQLManager* manager = Manager();
  if (manager == nullptr) return std::nullopt;
  auto first = manager->db().QueryFirst<T>(sql, params...);
  if (!first.found) return std::nullopt;
  return first.value;
}

void ORMAccessMst::Awake() {
  KeepAliveOnWake(*this);
  // The refresh works on the file itself, so a copy that has just destroyed itself runs it too.
  RefreshWorkingCopy();
}

void ORMAccessMst::RefreshWorkingCopy() {
  // A device that never stored a version counts as 1, which is below 18, so it takes the refresh.
  if (engine::Prefs::GetInt(kDBVerKey, 1) >= DBver) return;
  if (!database) {
    Debug::LogWarning("ORMAccessMst: no master database asset is set; the refresh waits for the next start");
    return;
  }
  if (!RefreshWorkingCopy(*database)) return;
  // A manager that had the old file open reads the new one from now on.
  const std::filesystem::path path = SQLManager::DatabaseFolder() / (database->name() + FileUnit);
  // Reopens only when the manager's working file is the one just refreshed; a manager without an
  // open database is left alone.
  if (SQLManager* manager = Manager(); manager != nullptr && manager->WorkingPath() == path) manager->Reopen();
}

bool ORMAccessMst::RefreshWorkingCopy(const engine::TextAsset& database) {
  // Checked here as well because this overload is also called without the component.
  if (engine::Prefs::GetInt(kDBVerKey, 1) >= DBver) return true;
  const std::filesystem::path path = SQLManager::DatabaseFolder() / (database.name() + FileUnit);
  if (!FileCopy(path.string(), database.bytes())) return false;  // "DBVer" stays: the next start tries again
  // Stored only after the file is in place. If the app dies in between, the next start finds the
  // bytes already equal in FileCopy and only stores the version.
  engine::Prefs::SetInt(kDBVerKey, DBver);
  engine::Prefs::Save();
  return true;
}

bool ORMAccessMst::FileCopy(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Tested before ec, since status() may set ec for a missing file too. Returning true lets the
  // caller store the version although nothing was written.
  if (status.type() == std::filesystem::file_type::not_found) return true;  // nothing to refresh
  if (ec) {
    Debug::LogError(ec.message());
    Debug::LogError("データベース読み込み失敗");
    return false;
  }
  if (HoldsBytes(path, bytes)) return true;  // a copy written from this asset, as on a first run
  std::string error;
  if (!toolkit::WriteFileAtomically(path, bytes, error)) {
    Debug::LogError(error);
    Debug::LogError("データベース読み込み失敗");
    return false;
  }
  return true;
}

Mst_Cat ORMAccessMst::GetMstCat(int32_t catid) {
  // An unknown id gives a default Mst_Cat, so the caller cannot tell it from a stored row by the
  // return type, unlike the optional lookups below.
  return First<Mst_Cat>(" SELECT * FROM mst_cat where id = ?", catid).value_or(Mst_Cat{});
}

std::vector<Mst_Cat> ORMAccessMst::GetMstCatAll() { return List<Mst_Cat>(" SELECT * FROM mst_cat"); }

std::vector<Mst_Cat> ORMAccessMst::GetMstCatStageCondition() {
  // The bound 0 leaves out the negative stage_no values of SpecialStageNo and keeps the kinds tied
  // to a stage number.
  return List<Mst_Cat>(" SELECT * FROM mst_cat WHERE stage_no >= ?", 0);
}

std::optional<Mst_Cat> ORMAccessMst::GetMstCatStageCondition(int32_t stageNo) {
  // Takes one row without an ORDER BY; when several kinds share a stage_no,
  // GetMstCatStageConditionAll gives them all.
  return First<Mst_Cat>(" SELECT * FROM mst_cat WHERE stage_no = ?", stageNo);
}

std::vector<Mst_Cat> ORMAccessMst::GetMstCatStageConditionAll(int32_t stageNo) {
  return List<Mst_Cat>(" SELECT * FROM mst_cat WHERE stage_no = ?", stageNo);
}

std::optional<Mst_Level> ORMAccessMst::GetMstLevel(int32_t level) {
  // The level is the row's id in mst_level.
  return First<Mst_Level>(" SELECT * FROM mst_level where id = ?", level);
}

std::vector<Mst_Level> ORMAccessMst::GetMstLevelAll() {
  return List<Mst_Level>(" SELECT * FROM mst_level order by id asc");
}

std::optional<Mst_Skill> ORMAccessMst::GetMstSkill(int32_t id) {
  return First<Mst_Skill>(" SELECT * FROM mst_skill where id = ?", id);
}

std::vector<Mst_Skill> ORMAccessMst::GetMstSkillAll() {
  return List<Mst_Skill>(" SELECT * FROM mst_skill order by id asc");
}

std::optional<Mst_Mix> ORMAccessMst::GetMstMix(int32_t id) {
  return First<Mst_Mix>(" SELECT * FROM mst_mix where id = ?", id);
}

std::vector<Mst_Mix> ORMAccessMst::GetMstMixAll() { return List<Mst_Mix>(" SELECT * FROM mst_mix order by id asc"); }

std::vector<Mst_Stage_Coin> ORMAccessMst::GetMstStageCoinAll() {
  return List<Mst_Stage_Coin>(" SELECT * FROM mst_stage_coin order by id asc");
}

std::optional<Mst_Training> ORMAccessMst::GetMstTraining(int32_t id) {
  return First<Mst_Training>(" SELECT * FROM mst_training where id = ?", id);
}

std::vector<Mst_Training> ORMAccessMst::GetMstTrainingAll() {
  return List<Mst_Training>(" SELECT * FROM mst_training order by id asc");
}

std::optional<Mst_Collection> ORMAccessMst::GetMstCollection(int32_t id) {
  return First<Mst_Collection>(" SELECT * FROM mst_collection where id = ?", id);
}

std::vector<Mst_Collection> ORMAccessMst::GetMstCollectionAll() {
  return List<Mst_Collection>(" SELECT * FROM mst_collection order by id asc");
}

std::optional<Mst_Race_Rival> ORMAccessMst::GetRaceMst_Rival(int32_t id) {
  return First<Mst_Race_Rival>(" SELECT * FROM mst_race_rival where id = ? ", id);
}

std::optional<std::vector<Mst_Race_Rival>> ORMAccessMst::GetRaceMst_RivalList(int32_t difficult) {
  // SQLite shuffles the rows of the difficulty and LIMIT keeps three, so the rivals are distinct
  // rows and differ from call to call.
  auto rows =
      List<Mst_Race_Rival>(" SELECT * FROM mst_race_rival where difficult = ? ORDER BY RANDOM() LIMIT 3", difficult);
  // All or nothing: with two matching rows the caller gets no list rather than a short one.
  if (rows.size() < 3) return std::nullopt;
  return rows;
}

std::optional<Mst_Accessory> ORMAccessMst::GetRaceMst_Paramater(int32_t type, int32_t id, int32_t level) {
  return First<Mst_Accessory>(" SELECT * FROM mst_accessory where type = ? and id = ? and level = ?", type, id, level);
}

// Looks up one accessory row per worn slot and adds up four of its values; the other fields of the
// result keep their defaults.
std::optional<Mst_Accessory> ORMAccessMst::GetRaceMst_ParamaterAll(int32_t head_id, int32_t head_level, int32_t face_id,
                                                                   int32_t face_level, int32_t body_id,
                                                                   int32_t body_level) {
  // Only an unset manager gives nothing here. With one set but no open database the lookups find
  // no row and the sum stays at its defaults.
  if (dbManager.get() == nullptr) return std::nullopt;
  Mst_Accessory sum;
  const auto add = [&](int32_t type, int32_t id, int32_t level) {
    // Level 14 reads the row of level 10; lower levels pass unchanged. A slot without a matching
    // row adds nothing and the others still count.
    if (auto row = GetRaceMst_Paramater(type, id, std::min(level, 10))) {
      sum.speed += row->speed;
      sum.gluttonous += row->gluttonous;
      sum.stamina += row->stamina;
      sum.guts += row->guts;
    }
  };
  // The types are the Head (15), Face (17) and Clothes (16) numbers of ORMAccess::CategoryType;
  // the body arguments go with 16.
  add(15, head_id, head_level);
  add(17, face_id, face_level);
  add(16, body_id, body_level);
  return sum;
}
