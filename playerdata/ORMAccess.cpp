/*
 * Holds the SQL that reads and writes the save database's stage, value, score and item tables.
 * Calls pass through Read, List or Run, which ask Manager for an open database and bind the values
 * to the question marks in order. Without a database, reads come back empty and writes do nothing.
 * Item rows are found by item_id and category_id, and mostly also by state03, which holds the
 * identity number. Many writers return nothing, so their callers don't learn of a failed
 * statement.
 */
#include "playerdata/ORMAccess.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "toolkit/device/Global.h"
#include "toolkit/Debug.h"

namespace {

// Column "state0" + N exists for N = 1 to 9 (state01 … state09); no other number may be built
// into a statement.
const char* StateColumn(int32_t stateNo) {
  // SQL can't bind a column name as a parameter, so the name is joined into the statement text,
  // and only from this list. Number 4 gives index 3, "state04". The column state10 can't be
  // reached this way.
  static const char* const kColumns[] = {"state01", "state02", "state03", "state04", "state05",
                                         "state06", "state07", "state08", "state09"};
  if (stateNo < 1 || stateNo > 9) {
    Debug::LogWarning("ORMAccess: there is no state column " + std::to_string(stateNo) + "; nothing written");
    return nullptr;
  }
  return kColumns[stateNo - 1];
}

}  // namespace

// Folds "no manager" and "manager not open" into one null, so callers need a single test. It is
// asked again on each call, because the database may open or close in between.
SQLManager* ORMAccess::Manager() const {
  SQLManager* manager = dbManager.get();
  return manager != nullptr && manager->IsOpen() ? manager : nullptr;
}

// Keeps the whole result, so a caller can tell a failed read (ok false) from an empty table and
// can see rows that were skipped. Use it where a write depends on the answer.
template <class T, class... P>
engine::sql::QueryResult<T> ORMAccess::Read(std::string_view sql, const P&... params) {
  SQLManager* manager = Manager();
  if (manager == nullptr) return {false, {}, "no save database"};
  return manager->db().QueryReadable<T>(sql, params...);
}

// Drops ok and the skipped count: an empty list may mean no match, no database or a failed query.
// It must not decide whether a row is to be inserted.
template <class T, class... P>
std::vector<T> ORMAccess::List(std::string_view sql, const P&... params) {
  return Read<T>(sql, params...).rows;
}

// True means that the statement ran, not that a row changed; an UPDATE that matches nothing is no
// error in SQL.
template <class... P>
bool ORMAccess::Run(std::string_view sql, const P&... params) {
  SQLManager* manager = Manager();
  if (manager == nullptr) return false;
  return manager->db().Execute(sql, params...).ok;
}

int32_t ORMAccess::NewHamsterScale(int32_t itemNo) {
  if (itemNo == 3 || itemNo == 10) return 115;
  if (itemNo == 7) return 130;
  return 0;
}

// ---------------------------------------------------------------- stage results

engine::sql::QueryResult<Tbl_Stage> ORMAccess::ReadStage(int32_t gamemode, int32_t stageid) {
  return Read<Tbl_Stage>(" SELECT * FROM Tbl_Stage where Game_Mode = ? and Stage_Id = ? ", gamemode, stageid);
}

// A missing row and a failed read both give a default Tbl_Stage, which looks the same as a stored
// row with default values.
Tbl_Stage ORMAccess::GetStage(int32_t gamemode, int32_t stageid) {
  auto rows = ReadStage(gamemode, stageid).rows;
  return rows.empty() ? Tbl_Stage{} : rows.front();
}

std::vector<Tbl_Stage> ORMAccess::GetStageList(int32_t gamemode) {
  return List<Tbl_Stage>(" SELECT * FROM Tbl_Stage where Game_Mode = ?", gamemode);
}

bool ORMAccess::UpdateStage(int32_t gamemode, int32_t stage, int32_t stagestatus) {
  if (Manager() == nullptr) return false;
  // A row that is there but does not read is updated, never inserted a second time.
  const auto found = ReadStage(gamemode, stage);
  // After a failed read it is unknown whether the row exists, and an insert could then make a
  // second one. So nothing is written.
  if (!found.ok) return false;
  if (found.rows.empty() && found.skipped == 0)
    return Run(" INSERT INTO Tbl_Stage VALUES(?, ?, ?);", gamemode, stage, stagestatus);
  // Values bind in the order of the question marks, so the status comes first here but last in the
  // insert. All three are integers, and the compiler won't notice a swap.
  return Run(" Update Tbl_Stage set Stage_Data = ?  Where   Game_Mode = ? and Stage_Id = ?", stagestatus, gamemode,
             stage);
}

// Clears every game mode, including the mode 100 rows that UpdateStageCreate writes.
void ORMAccess::DeleteStage() { Run(" delete from Tbl_Stage"); }

void ORMAccess::DeleteStageType(int32_t gamemode) { Run(" delete from Tbl_Stage where Game_Mode = ?", gamemode); }

// The same read-then-write as UpdateStage, fixed to game mode 100. It returns 1 only when a new
// row went in; 0 covers an updated row as well as any failure, so it can't serve as a success
// test.
int32_t ORMAccess::UpdateStageCreate(int32_t stage, int32_t stagestatus) {
  if (Manager() == nullptr) return 0;
  const auto found = ReadStage(100, stage);
  if (!found.ok) return 0;
  if (found.rows.empty() && found.skipped == 0)
    return Run(" INSERT INTO Tbl_Stage VALUES(100, ?, ?);", stage, stagestatus) ? 1 : 0;
  Run(" Update Tbl_Stage set Stage_Data = ?  Where   Game_Mode = 100 and Stage_Id = ?", stagestatus, stage);
  return 0;
}

// Unlike GetStage, tells a missing stage apart from a stored one by returning no value.
std::optional<Tbl_Stage> ORMAccess::LoadStageCreate(int32_t stage) {
  auto rows = ReadStage(100, stage).rows;
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

// ---------------------------------------------------------------- save-record values

engine::sql::QueryResult<Tbl_Data_Int> ORMAccess::QueryDataInt() {
  SQLManager* manager = Manager();
  if (manager == nullptr) return {false, {}, "no save database"};
  return manager->db().QueryReadable<Tbl_Data_Int>(" SELECT * FROM Tbl_Data_Int order by Id asc");
}

engine::sql::QueryResult<Tbl_Data_Str> ORMAccess::QueryDataStr() {
  SQLManager* manager = Manager();
  if (manager == nullptr) return {false, {}, "no save database"};
  return manager->db().QueryReadable<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str order by Id asc");
}

engine::sql::QueryResult<Tbl_Data_Int> ORMAccess::QueryDataIntIds() {
  // Only Id comes from the table here; the Data field of these records says nothing about what is
  // stored.
  return Read<Tbl_Data_Int>(" SELECT Id FROM Tbl_Data_Int order by Id asc");
}

engine::sql::QueryResult<Tbl_Data_Str> ORMAccess::QueryDataStrIds() {
  return Read<Tbl_Data_Str>(" SELECT Id FROM Tbl_Data_Str order by Id asc");
}

std::vector<Tbl_Data_Int> ORMAccess::GetDataInt() { return QueryDataInt().rows; }

Tbl_Data_Int ORMAccess::GetDataInt(int32_t id) {
  auto rows = List<Tbl_Data_Int>(" SELECT * FROM Tbl_Data_Int Where Id = ?", id);
  // An unknown id gives a default record, so check its id before trusting the data where that
  // matters.
  return rows.empty() ? Tbl_Data_Int{} : rows.front();
}

// Changes an existing row only. For an id without a row it still returns true and stores nothing,
// so the caller has to know whether to call this or InsertDataInt2.
bool ORMAccess::UpdateDataInt2(int32_t id, int32_t data) {
  return Run(" Update Tbl_Data_Int set Data = ?  Where Id = ?;", data, id);
}

bool ORMAccess::InsertDataInt2(int32_t id, int32_t data) {
  return Run(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", id, data);
}

std::vector<Tbl_Data_Str> ORMAccess::GetDataStr() { return QueryDataStr().rows; }

Tbl_Data_Str ORMAccess::GetDataStr(int32_t id) {
  auto rows = List<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str Where ID = ?", id);
  return rows.empty() ? Tbl_Data_Str{} : rows.front();
}

bool ORMAccess::UpdateDataStr2(int32_t id, const std::optional<std::string>& data) {
  // Data binds before the id, the reverse of the insert below.
  return Run(" Update Tbl_Data_Str set Data = ?  Where Id = ?", data, id);
}

bool ORMAccess::InsertDataStr2(int32_t id, const std::optional<std::string>& data) {
  return Run(" INSERT INTO Tbl_Data_Str VALUES(?, ?);", id, data);
}

// ---------------------------------------------------------------- local scores

std::vector<Tbl_Score> ORMAccess::GetDataScore() {
  // Highest score first, so the front row is the best one.
  return List<Tbl_Score>(" SELECT * FROM Tbl_Score order by Score desc ");
}

void ORMAccess::UpdateDataScore(int32_t score) {
  // Without live save data the score is still stored, with an empty name. The time is the device's
  // local time, written year first so that the texts sort by date.
  const SaveData::Data* data = SaveData::LiveData();
  Run(" INSERT INTO Tbl_Score VALUES(?, ?, ?, ?);", score, data ? data->userName : std::string(), Global::country,
      engine::Clocks::LocalNow().Format("yyyy-MM-dd HH:mm:ss"));
}

// ---------------------------------------------------------------- inventory writes

int32_t ORMAccess::InsertDataItem(int32_t categoryType, int32_t itemNo, int32_t state01, int32_t state02,
                                  int32_t identityNo, int32_t state04, int32_t state05, int32_t state06,
                                  int32_t state07, int32_t state08, int32_t state09, int32_t state10,
                                  int32_t useFlagType) {
  // Returns -1 when there is no database or the insert fails, and otherwise the item number passed
  // in, not a row id.
  if (Manager() == nullptr) return -1;
  // For hamsters, a state04 of 0 or 100 means that the kind's own scale is to be used. Item 3
  // given 100 stores 115, item 7 stores 130 and item 5 stores 0; any other value, such as 80, is
  // kept.
  if (categoryType == static_cast<int32_t>(CategoryType::Cat) && (state04 == 0 || state04 == 100))
    state04 = NewHamsterScale(itemNo);
  // Values go in by column position. The literal '' is the name, which UpdateName can set later,
  // and identityNo fills the place of state03, by which the later updates find the row.
  if (!Run(" INSERT INTO Tbl_User_Item VALUES(?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", categoryType, itemNo,
           useFlagType, state01, state02, identityNo, state04, state05, state06, state07, state08, state09, state10))
    return -1;
  return itemNo;
}

void ORMAccess::UpdateDataItem(int32_t categoryType, int32_t catNo, int32_t identityNo, int32_t useFlagType, int32_t x,
                               int32_t y, int32_t r, int32_t maxTime, int32_t restTime, int32_t state09,
                               int32_t state10) {
  // The parameters don't follow the column order: maxTime goes to state06, restTime to state07 and
  // r, though it comes earlier in the list, to state08. state04 and state05 are left as they are.
  Run(" Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state06 = ?, state07 = ?, state08 = ?, "
      "state09 = ?, state10 = ? WHERE item_id = ? and category_id = ? and state03 = ?",
      useFlagType, x, y, maxTime, restTime, r, state09, state10, catNo, categoryType, identityNo);
}

// Matches without state03, so all rows with this item and category take the same values. No item
// means no write.
void ORMAccess::UpdateDataItemOrder(const std::optional<Tbl_User_Item>& item) {
  if (!item) return;
  Run(" Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state06 = ?, state07 = ?, state08 = ?, "
      "state09 = ?, state10 = ? WHERE item_id = ? and category_id = ?",
      item->use_flag, item->state01, item->state02, item->state06, item->state07, item->state08, item->state09,
      item->state10, item->item_id, item->category_id);
}

// The UpdateDataItem overloads differ only in the number and types of their arguments, and each
// writes different columns. This one changes use_flag alone.
void ORMAccess::UpdateDataItem(int32_t categoryType, int32_t catNo, int32_t identityNo, int32_t useFlagType) {
  Run(" Update Tbl_User_Item set use_flag = ? WHERE item_id = ? and category_id = ? and state03 = ?", useFlagType,
      catNo, categoryType, identityNo);
}

void ORMAccess::UpdateDataItem(int32_t categoryType, int32_t catNo, int32_t identityNo, int32_t useFlagType,
                               int32_t state05Type) {
  Run(" Update Tbl_User_Item set use_flag = ?, state05 = ? WHERE item_id = ? and category_id = ? and state03 = ?",
      useFlagType, state05Type, catNo, categoryType, identityNo);
}

void ORMAccess::UpdateDataItem(int32_t categoryType, int32_t catNo, int32_t identityNo, int32_t useFlagType, int32_t x,
                               int32_t y, int32_t f) {
  // The last argument, f, lands in state05, not in state03, which only selects the row.
  Run(" Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state05 = ? WHERE item_id = ? and "
      "category_id = ? and state03 = ?",
      useFlagType, x, y, f, catNo, categoryType, identityNo);
}

// A UseFlagType in third place selects this overload instead of the one with four integers. It
// stores the amount in state01, the column where other overloads put x, and covers all rows of the
// item whatever their identity number.
void ORMAccess::UpdateDataItem(int32_t categoryType, int32_t catNo, UseFlagType useFlagType, int32_t itemNum) {
  Run(" Update Tbl_User_Item set use_flag = ?, state01 = ? WHERE item_id = ? and category_id = ?", useFlagType, itemNum,
      catNo, categoryType);
}

int32_t ORMAccess::AddDataState(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t stateNo,
                                int32_t value) {
  if (Manager() == nullptr) return -1;
  const char* column = StateColumn(stateNo);
  if (column == nullptr) return -1;
  const std::string name(column);
  // The database does the adding, so no value read earlier can be written back over a newer one.
  // With 10 in state04, stateNo 4 and value 5 the row then holds 15, and 15 is returned.
  Run(" Update Tbl_User_Item set " + name + " = " + name + " + ? WHERE item_id = ? and category_id = ? and state03 = ?",
      value, itemNo, categoryType, identityNo);
  // The column is renamed to id because records are filled by column name and Tbl_Utility offers
  // its value there.
  auto rows = List<Tbl_Utility>("select " + name +
                                    " as id from Tbl_User_Item where item_id = ? and category_id = ? "
                                    "and state03 = ?",
                                itemNo, categoryType, identityNo);
  // -1 stands for no such row or a failed read; a stored -1 looks the same.
  return rows.empty() ? -1 : rows.front().id;
}

// Has no old number in its condition, so all rows of this item and category get the new identity
// number.
void ORMAccess::UpdateIdentityNo(int32_t categoryType, int32_t itemNo, int32_t identityNo) {
  Run(" Update Tbl_User_Item set state03 = ? WHERE item_id = ? and category_id = ?", identityNo, itemNo, categoryType);
}

// Overwrites the column, where AddDataState adds to it. A number outside 1 to 9 writes nothing.
void ORMAccess::UpdateDataState(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t stateNo,
                                int32_t value) {
  const char* column = StateColumn(stateNo);
  if (column == nullptr) return;
  Run(" Update Tbl_User_Item set " + std::string(column) + " = ? WHERE item_id = ? and category_id = ? and state03 = ?",
      value, itemNo, categoryType, identityNo);
}

// With six arguments the fourth is a state04 value that the row must also have, and the column
// number moves to fifth place. All are integers, so count them when you change a call.
void ORMAccess::UpdateDataState(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t state04,
                                int32_t stateNo, int32_t value) {
  const char* column = StateColumn(stateNo);
  if (column == nullptr) return;
  Run(" Update Tbl_User_Item set " + std::string(column) +
          " = ? WHERE item_id = ? and category_id = ? and state03 = ? and state04 = ?",
      value, itemNo, categoryType, identityNo, state04);
}

void ORMAccess::UpdateName(int32_t categoryType, int32_t itemNo, int32_t identityNo, const std::string& name) {
  Run(" Update Tbl_User_Item set name = ? WHERE item_id = ? and category_id = ? and state03 = ?", name, itemNo,
      categoryType, identityNo);
}

void ORMAccess::UpdatePosition(int32_t categoryType, int32_t itemNo, int32_t identityNo, float pos_x, float pos_y,
                               int32_t state05Type) {
  // Positions are cut toward zero: 12.9 is stored as 12 and -12.9 as -12.
  Run(" Update Tbl_User_Item set state01 = ?, state02 = ?, state05 = ? WHERE item_id = ? and category_id = ? and "
      "state03 = ?",
      playerdata::TruncateToInt32(pos_x), playerdata::TruncateToInt32(pos_y), state05Type, itemNo, categoryType,
      identityNo);
}

// Writes state05, the same column that UpdatePosition fills with state05Type, so for one row the
// later of the two calls wins.
void ORMAccess::UpdateRestTime(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t restTime,
                               int32_t useFlagType) {
  Run(" Update Tbl_User_Item set state05 = ?, use_flag = ? WHERE item_id = ? and category_id = ? and state03 = ?",
      restTime, useFlagType, itemNo, categoryType, identityNo);
}

// state06 is also where the long UpdateDataItem stores maxTime, so that call replaces a skill rest
// time set here.
void ORMAccess::UpdateSkillRestTime(int32_t categoryType, int32_t itemNo, int32_t identityNo, int32_t restTime) {
  Run(" Update Tbl_User_Item set state06 = ? WHERE item_id = ? and category_id = ? and state03 = ?", restTime, itemNo,
      categoryType, identityNo);
}

// The unlocked mark is a 1 in state07, which the long UpdateDataItem overwrites with its restTime
// argument.
void ORMAccess::UnlockSkill(int32_t categoryType, int32_t itemNo, int32_t identityNo) {
  Run(" Update Tbl_User_Item set state07 = 1 WHERE item_id = ? and category_id = ? and state03 = ?", itemNo,
      categoryType, identityNo);
}

void ORMAccess::DeleteUserItem() { Run(" delete from Tbl_User_Item"); }

// ---------------------------------------------------------------- inventory reads

engine::sql::QueryResult<Tbl_User_Item> ORMAccess::ReadDataItemList(int32_t categoryID) {
  return Read<Tbl_User_Item>(" SELECT * FROM Tbl_User_Item WHERE category_id = ? order by item_id asc ", categoryID);
}

// The Get form for callers that need only the rows; ReadDataItemList also tells whether the query
// worked.
std::vector<Tbl_User_Item> ORMAccess::GetDataItemList(int32_t categoryID) { return ReadDataItemList(categoryID).rows; }

std::vector<Tbl_User_Item> ORMAccess::GetDataItemList(int32_t categoryID, UseFlagType useFlagType) {
  return List<Tbl_User_Item>(
      " SELECT * FROM Tbl_User_Item WHERE use_flag = ? and category_id = ? order by category_id asc, item_id asc ",
      useFlagType, categoryID);
}

engine::sql::QueryResult<Tbl_User_Item> ORMAccess::ReadDataItemList(CategoryType categoryType, int32_t catNo) {
  return Read<Tbl_User_Item>(
      " SELECT * FROM Tbl_User_Item WHERE category_id = ? and item_id = ? order by category_id asc, item_id asc ",
      categoryType, catNo);
}

// Can hold several rows for one item, told apart by state03.
std::vector<Tbl_User_Item> ORMAccess::GetDataItemList(CategoryType categoryType, int32_t catNo) {
  return ReadDataItemList(categoryType, catNo).rows;
}

engine::sql::QueryResult<Tbl_User_Item> ORMAccess::ReadDataItemOne(int32_t categoryType, int32_t catNo,
                                                                   int32_t identityNo) {
  return Read<Tbl_User_Item>(
      " SELECT * FROM Tbl_User_Item WHERE category_id = ? and item_id = ? and state03 = ? order by category_id asc, "
      "item_id asc ",
      categoryType, catNo, identityNo);
}

engine::sql::QueryResult<Tbl_Utility> ORMAccess::ReadIdentityNos(int32_t categoryType, int32_t catNo) {
  // Fetches state03 alone and hands it over under the name id, so each record's id is an identity
  // number, not an item number.
  return Read<Tbl_Utility>(" SELECT state03 as id FROM Tbl_User_Item WHERE category_id = ? and item_id = ? ",
                           categoryType, catNo);
}

// No value means no row, no database or a row that doesn't read; use ReadDataItemOne where the
// difference matters.
std::optional<Tbl_User_Item> ORMAccess::GetDataItemOne(int32_t categoryType, int32_t catNo, int32_t identityNo) {
  auto rows = ReadDataItemOne(categoryType, catNo, identityNo).rows;
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

// The list is sorted by item_id, so with items 4 and 9 under this flag the row of item 4 is
// returned.
std::optional<Tbl_User_Item> ORMAccess::GetDataItemOne(int32_t categoryID, UseFlagType useFlagType) {
  auto rows = GetDataItemList(categoryID, useFlagType);
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

int32_t ORMAccess::GetDataItemOneId(int32_t categoryID, UseFlagType useFlagType) {
  auto rows = GetDataItemList(categoryID, useFlagType);
  return rows.empty() ? -1 : rows.front().item_id;
}

int32_t ORMAccess::GetDataItemRandomOneId(int32_t categoryID, UseFlagType useFlagType) {
  auto rows = GetDataItemList(categoryID, useFlagType);
  // Must come before the draw, since an empty list has no valid index.
  if (rows.empty()) return -1;
  // The row count is passed as the upper end, so this relies on Range leaving that end out: three
  // rows need an index from 0 to 2.
  return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(rows.size())))].item_id;
}

std::vector<Tbl_User_Item> ORMAccess::GetEquipAccesoryList() {
  // Takes the rows of categories 15, 16 and 17 whose use_flag is -1. A category may give no row or
  // several, so find a row by its category_id and not by its place in the list.
  return List<Tbl_User_Item>(
      " SELECT * FROM Tbl_User_Item WHERE category_id >= 15 and category_id <= 17 and use_flag = -1 order by "
      "category_id asc");
}
