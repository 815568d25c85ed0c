// Checks of the databases built from data/db: the tables and columns the game's row records are
// filled from, the statements the save code issues, and the rules the game relies on in the
// master rows (kinds, levels, skills, breeding, coins, cage levels, album, race).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// Both folders come from macros the build has to define; file names are joined to them with a
// slash.
const std::string kDbDir = HAMSTER_DB_DIR;
const std::string kSourceDir = HAMSTER_SOURCE_DIR;

// One column value of a result row.
struct Cell {
  // Holds SQLite's own type code and says which of the two values below is filled. A real number
  // or a blob keeps its code but leaves both at their defaults.
  int type = SQLITE_NULL;
  std::int64_t number = 0;
  std::string text;
};

// One result row, read by column name.
class Row {
 public:
  // Takes the cells over by move; the row then owns its values and needs neither the statement nor
  // the connection they came from.
  explicit Row(std::map<std::string, Cell> cells) : cells_(std::move(cells)) {}

  // Strict about the stored type: a missing column, a NULL or a text such as "5" is a recorded
  // failure and reads as 0. The test runs on after that, so a 0 may be followed by further
  // failures of the same cause.
  int Int(const std::string& column) const {
    const Cell* cell = Find(column);
    if (cell == nullptr || cell->type != SQLITE_INTEGER) {
      ADD_FAILURE() << "column " << column << " is not an integer";
      return 0;
    }
    return static_cast<int>(cell->number);
  }

  // As strict as Int: a number is not turned into text, so a column that stores "12.5" as a real
  // value is caught here.
  std::string Text(const std::string& column) const {
    const Cell* cell = Find(column);
    if (cell == nullptr || cell->type != SQLITE_TEXT) {
      ADD_FAILURE() << "column " << column << " is not a text";
      return {};
    }
    return cell->text;
  }

  // A column that is not in the row gives false, so a misspelt name cannot pass for a NULL.
  bool IsNull(const std::string& column) const {
    const Cell* cell = Find(column);
    return cell != nullptr && cell->type == SQLITE_NULL;
  }

 private:
  // The pointer leads into this row's own map and is good only as long as the row is. Names are
  // matched exactly, upper and lower case included.
  const Cell* Find(const std::string& column) const {
    const auto it = cells_.find(column);
    return it == cells_.end() ? nullptr : &it->second;
  }

  std::map<std::string, Cell> cells_;
};

using Param = std::optional<std::variant<std::int64_t, std::string>>;

// A small connection for the checks; every failure is a test failure, never a crash.
class Database {
 public:
  // Opens a built file read-only.
  static Database Open(const std::string& path) {
    Database db;
    // Without the create flag a missing file is an error, where the default mode would make an
    // empty database in its place.
    if (sqlite3_open_v2(path.c_str(), &db.db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db.db_);
    }
    return db;
  }

  // A writable in-memory database, empty or holding a copy of a built file.
  static Database Memory(const std::string& copyOf = {}) {
    // Tests that write work on this copy, so the built file stays as it was and each test starts
    // from the same state.
    Database db;
    if (sqlite3_open(":memory:", &db.db_) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open an in-memory database";
      return db;
    }
    if (!copyOf.empty()) {
      Database source = Open(copyOf);
      // Copies into the first connection from the second, tables and rows alike. The source is
      // needed only until the end of this block.
      sqlite3_backup* backup = sqlite3_backup_init(db.db_, "main", source.db_, "main");
      // A page count of -1 asks for the whole database in one step, so anything but SQLITE_DONE
      // means that the copy is incomplete.
      if (backup == nullptr || sqlite3_backup_step(backup, -1) != SQLITE_DONE) {
        ADD_FAILURE() << "cannot copy " << copyOf << ": " << sqlite3_errmsg(db.db_);
      }
      // Has to run before the source goes out of scope, because a connection with an unfinished
      // backup cannot be closed.
      sqlite3_backup_finish(backup);
    }
    return db;
  }

  // Leaves null in the moved-from object, so a handle is closed once; closing null does nothing.
  Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
  // Assigning would have to close the handle already held, so a connection can be moved only into
  // a new object.
  Database& operator=(Database&&) = delete;
  ~Database() { sqlite3_close(db_); }

  // Runs a script of several statements.
  bool Script(const std::string& sql) {
    char* message = nullptr;
    const bool ok = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) {
      ADD_FAILURE() << "script failed: " << (message != nullptr ? message : "");
    }
    // The message is allocated by SQLite and must go back through its own free function, which
    // accepts the null left by a script that worked.
    sqlite3_free(message);
    return ok;
  }

  // Runs one statement with "?" parameters; returns its rows, or nothing when it fails.
  std::optional<std::vector<Row>> Try(const std::string& sql, const std::vector<Param>& params = {}) {
    // Tells failure and emptiness apart: an insert that works gives an empty list, which still
    // counts as true in the assertions, while a refused one gives nothing. No failure is recorded
    // here, which lets tests expect a refusal.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      sqlite3_finalize(statement);
      return std::nullopt;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
      // SQLite numbers its parameters from 1, the vector from 0.
      const int index = static_cast<int>(i) + 1;
      if (!params[i]) {
        sqlite3_bind_null(statement, index);
      } else if (const auto* number = std::get_if<std::int64_t>(&*params[i])) {
        sqlite3_bind_int64(statement, index, *number);
      } else {
        const std::string& text = std::get<std::string>(*params[i]);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding does not
        // depend on how long the string lives.
        sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    std::vector<Row> rows;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      std::map<std::string, Cell> cells;
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        Cell cell;
        cell.type = sqlite3_column_type(statement, c);
        if (cell.type == SQLITE_INTEGER) {
          cell.number = sqlite3_column_int64(statement, c);
        } else if (cell.type == SQLITE_TEXT) {
          // The text pointer belongs to the statement and is valid only until the next step, so it
          // is copied at once. The copy ends at the first zero byte.
          cell.text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        }
        // Keyed by the name the result gives the column, so an alias such as "AS n" is what the
        // caller asks for. Of two columns with the same name the first is kept.
        cells.emplace(sqlite3_column_name(statement, c), std::move(cell));
      }
      rows.emplace_back(std::move(cells));
    }
    // Comes before the result is judged, so that a failed statement is released too; an open one
    // would keep the connection from closing.
    sqlite3_finalize(statement);
    // The loop ends on any code other than a row. A broken constraint ends it with an error code,
    // and rows read before an error are dropped with it.
    if (rc != SQLITE_DONE) {
      return std::nullopt;
    }
    return rows;
  }

  // Like Try, but a failing statement is a test failure.
  std::vector<Row> Query(const std::string& sql, const std::vector<Param>& params = {}) {
    std::optional<std::vector<Row>> rows = Try(sql, params);
    if (!rows) {
      ADD_FAILURE() << "statement failed: " << sql << ": " << sqlite3_errmsg(db_);
      // The empty list lets the caller go on, so a test that needs rows has to assert their number
      // before it indexes them.
      return {};
    }
    return std::move(*rows);
  }

  std::vector<std::string> Columns(const std::string& table) {
    std::vector<std::string> names;
    for (const Row& row : Query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {Param{table}})) {
      names.push_back(row.Text("name"));
    }
    return names;
  }

  std::set<std::string> Tables() {
    std::set<std::string> names;
    // The name filter leaves out the tables SQLite keeps for itself, which the files' definitions
    // do not declare.
    for (const Row& row : Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
      names.insert(row.Text("name"));
    }
    return names;
  }

 private:
  Database() = default;
  sqlite3* db_ = nullptr;
};

// Read in binary mode, byte for byte. A file that cannot be opened is recorded as a failure and
// yields an empty string.
std::string ReadSource(const std::string& relative) {
  std::ifstream in(kSourceDir + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << relative;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Param I(std::int64_t value) { return Param{value}; }
Param T(std::string value) { return Param{std::move(value)}; }

// ---------------------------------------------------------------------------------------------
// Tables and columns of the three files.

struct TableCase {
  // One table with the columns it must have. The order counts, because the list is compared
  // position by position.
  std::string file;
  std::string table;
  std::vector<std::string> columns;
};

// Gives "state01" to "state09" and then "state10", which takes no extra zero.
std::vector<std::string> StateColumns() {
  std::vector<std::string> names;
  for (int n = 1; n <= 10; ++n) {
    names.push_back(n < 10 ? "state0" + std::to_string(n) : "state10");
  }
  return names;
}

std::vector<TableCase> AllTables() {
  // Four leading columns and the ten states make fourteen, the number of values an inventory
  // insert has to supply.
  std::vector<std::string> userItem = {"category_id", "item_id", "use_flag", "name"};
  for (const std::string& state : StateColumns()) {
    userItem.push_back(state);
  }
  // The order inside each list is part of the contract: the save statements insert by position
  // without naming columns, so two swapped columns would take each other's values.
  return {
      {"save.db", "Tbl_Stage", {"Game_Mode", "Stage_Id", "Stage_Data"}},
      {"save.db", "Tbl_Data_Int", {"Id", "Data"}},
      {"save.db", "Tbl_Data_Str", {"Id", "Data"}},
      {"save.db", "Tbl_Score", {"Score", "Name", "CountryCode", "InsertTime"}},
      {"save.db", "Tbl_User_Item", userItem},
      {"previous.db",
       "tbl_user",
       {"_id", "user_name", "user_current_coin", "user_current_cash", "user_current_experi", "user_current_level",
        "user_current_param05", "user_current_param06", "user_current_param07", "user_current_param08",
        "user_current_param09", "user_current_param10", "user_current_param11", "user_current_param12",
        "user_total_play_time"}},
      {"previous.db", "tbl_user_hamster", {"_id", "hamster_id", "cage_id", "hamster_name"}},
      {"previous.db", "tbl_user_item", {"_id", "item_id", "cage_id", "position_x", "position_y", "is_active"}},
      {"master.db",
       "mst_cat",
       {"id", "name", "name_en", "image_id", "pattern_id", "need_stroke", "need_eat", "skill_id", "skill_score_id",
        "skill_value", "stage_no", "condition_patterns1", "condition_patterns1_value", "condition_patterns2",
        "condition_patterns2_value", "condition_patterns3", "condition_patterns3_value", "description"}},
      {"master.db", "mst_level", {"id", "star", "item_type", "item_num"}},
      {"master.db", "mst_skill", {"id", "type", "change", "block", "power", "time", "description", "description_en"}},
      {"master.db",
       "mst_mix",
       {"id", "probability1", "probability2", "probability3", "probability4", "probability5", "born_id1", "born_id2",
        "born_id3", "born_id4", "born_id5"}},
      {"master.db", "mst_stage_coin", {"id", "star1", "star2", "star3"}},
      {"master.db", "mst_training", {"id", "exp", "stamina", "item_type", "item_num"}},
      {"master.db", "mst_collection", {"id", "condition", "condition_value", "description"}},
      {"master.db",
       "mst_race_rival",
       {"id", "difficult", "cpu_level", "head_item", "clothes_item", "face_item", "speed", "gluttonous", "stamina",
        "guts"}},
      {"master.db", "mst_accessory", {"type", "id", "level", "speed", "gluttonous", "stamina", "guts"}},
  };
}

TEST(DatabaseFiles, HoldExactlyTheTablesWithTheRecordsColumnsInOrder) {
  std::map<std::string, std::set<std::string>> expectedTables;
  for (const TableCase& c : AllTables()) {
    // Gathers the expected tables per file while the columns are checked, so the second loop can
    // compare whole sets and notice a table too many as well as one missing.
    expectedTables[c.file].insert(c.table);
    Database db = Database::Open(kDbDir + "/" + c.file);
    EXPECT_EQ(db.Columns(c.table), c.columns) << c.file << " " << c.table;
  }
  for (const auto& [file, tables] : expectedTables) {
    Database db = Database::Open(kDbDir + "/" + file);
    EXPECT_EQ(db.Tables(), tables) << file;
  }
}

TEST(DatabaseFiles, SaveAndPreviousShipEmptyAndMasterIsVersion18) {
  for (const TableCase& c : AllTables()) {
    // The master file carries the game's rows, so only the other two are expected to be empty.
    if (c.file == "master.db") {
      continue;
    }
    Database db = Database::Open(kDbDir + "/" + c.file);
    // A count always gives one row, so at(0) fails only when the query itself did.
    EXPECT_EQ(db.Query("SELECT count(*) AS n FROM " + c.table).at(0).Int("n"), 0) << c.file << " " << c.table;
  }
  Database master = Database::Open(kDbDir + "/master.db");
  EXPECT_EQ(master.Query("PRAGMA user_version").at(0).Int("user_version"), 18);
}

// ---------------------------------------------------------------------------------------------
// The save database takes the save code's statements as written.

TEST(SaveDatabase, StageRowsAreUpsertedOnePerModeAndStage) {
  Database db = Database::Memory(kDbDir + "/save.db");
  ASSERT_TRUE(db.Try(" INSERT INTO Tbl_Stage VALUES(?, ?, ?);", {I(0), I(5), I(2)}));
  ASSERT_TRUE(
      db.Try(" Update Tbl_Stage set Stage_Data = ?  Where   Game_Mode = ? and Stage_Id = ?", {I(3), I(0), I(5)}));
  // Uses stage 5 again under mode 100, which must be accepted: uniqueness holds for mode and stage
  // together and not for the stage alone.
  ASSERT_TRUE(db.Try(" INSERT INTO Tbl_Stage VALUES(100, ?, ?);", {I(5), I(1)}));
  // The pair (0, 5) already has a row, so a third insert must be refused. The save code therefore
  // has to update a stage it has stored before.
  EXPECT_FALSE(db.Try(" INSERT INTO Tbl_Stage VALUES(?, ?, ?);", {I(0), I(5), I(1)}))
      << "a stage must not get two rows";

  const std::vector<Row> normal =
      db.Query(" SELECT * FROM Tbl_Stage where Game_Mode = ? and Stage_Id = ? ", {I(0), I(5)});
  ASSERT_EQ(normal.size(), 1U);
  // The row was inserted with 2 and updated to 3; reading 3 also shows that the refused insert
  // left it alone.
  EXPECT_EQ(normal[0].Int("Stage_Data"), 3);
  const std::vector<Row> shared = db.Query(" SELECT * FROM Tbl_Stage where Game_Mode = 100 and Stage_Id = ? ", {I(5)});
  ASSERT_EQ(shared.size(), 1U);
  EXPECT_EQ(shared[0].Int("Stage_Data"), 1);
}

TEST(SaveDatabase, RecordValuesAndScoresRoundTrip) {
  Database db = Database::Memory(kDbDir + "/save.db");
  ASSERT_TRUE(db.Try(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", {I(2), I(5)}));
  ASSERT_TRUE(db.Try(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", {I(0), I(77)}));
  // Changes the value of id 2 from 5 to 4; the refused insert of 9 that follows must not alter it.
  ASSERT_TRUE(db.Try(" Update Tbl_Data_Int set Data = ?  Where Id = ?;", {I(4), I(2)}));
  EXPECT_FALSE(db.Try(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", {I(2), I(9)})) << "one row per id";
  // Binds a real NULL, which the column has to accept and give back as NULL instead of an empty
  // text.
  ASSERT_TRUE(db.Try(" INSERT INTO Tbl_Data_Str VALUES(?, ?);", {I(0), Param{}}));
  ASSERT_TRUE(db.Try(" INSERT INTO Tbl_Data_Str VALUES(?, ?);", {I(1), T("ぽてと")}));
  ASSERT_TRUE(db.Try(" Update Tbl_Data_Str set Data = ?  Where Id = ?", {T("12.5"), I(1)}));
  ASSERT_TRUE(
      db.Try(" INSERT INTO Tbl_Score VALUES(?, ?, ?, ?);", {I(1200), T("ぽてと"), T("jp"), T("2024-05-01 10:00:00")}));

  const std::vector<Row> ints = db.Query(" SELECT * FROM Tbl_Data_Int order by Id asc");
  ASSERT_EQ(ints.size(), 2U);
  EXPECT_EQ(ints[0].Int("Id"), 0);
  // Sorted by id the rows are 0 and 2, so index 1 is id 2 with its updated value.
  EXPECT_EQ(ints[1].Int("Data"), 4);
  const std::vector<Row> texts = db.Query(" SELECT * FROM Tbl_Data_Str order by Id asc");
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_TRUE(texts[0].IsNull("Data")) << "a text without a value stays without one";
  // Also guards the column's declared type: with a numeric one SQLite would store 12.5 as a number
  // and Text would fail.
  EXPECT_EQ(texts[1].Text("Data"), "12.5");
  const std::vector<Row> scores = db.Query(" SELECT * FROM Tbl_Score order by Score desc ");
  ASSERT_EQ(scores.size(), 1U);
  EXPECT_EQ(scores[0].Text("InsertTime"), "2024-05-01 10:00:00");
}

TEST(SaveDatabase, InventoryInsertFillsTheColumnsInStatementOrder) {
  Database db = Database::Memory(kDbDir + "/save.db");
  // Thirteen placeholders and the literal empty name fill the fourteen columns in declared order.
  const std::string insert = " INSERT INTO Tbl_User_Item VALUES(?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  // category, item, use_flag, then state01 to state10.
  const std::vector<Param> values = {I(1),  I(7),  I(-2), I(11), I(12), I(0), I(130),
                                     I(15), I(16), I(17), I(18), I(19), I(20)};
  ASSERT_TRUE(db.Try(insert, values));
  // Both inserts carry the same values, state03 = 0 included, so the table must not have a unique
  // key over category, item and copy number.
  ASSERT_TRUE(db.Try(insert, values)) << "a second copy numbered 0 (a stage win) must be accepted";

  const std::vector<Row> rows = db.Query(
      " SELECT * FROM Tbl_User_Item WHERE category_id = 1 and item_id = 7 order by category_id asc, item_id asc ");
  ASSERT_EQ(rows.size(), 2U);
  const Row& row = rows[0];
  EXPECT_EQ(row.Int("use_flag"), -2);
  EXPECT_EQ(row.Text("name"), "");
  // The seventh value, 130, lands here after category, item, use_flag and states 01 to 03; a
  // column moved or added would shift it.
  EXPECT_EQ(row.Int("state04"), 130);
  const std::vector<std::string> states = StateColumns();
  const std::vector<int> expected = {11, 12, 0, 130, 15, 16, 17, 18, 19, 20};
  for (std::size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(row.Int(states[i]), expected[i]) << states[i];
  }
}

TEST(SaveDatabase, CounterColumnsBuiltFromTheirNumberExist) {
  Database db = Database::Memory(kDbDir + "/save.db");
  ASSERT_TRUE(db.Try(" INSERT INTO Tbl_User_Item VALUES(?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {I(1), I(4), I(-1), I(0), I(0), I(2), I(0), I(0), I(0), I(0), I(0), I(0), I(0)}));
  // Column names are "state0" + a number; state03 is the copy number the statements address.
  for (const int n : {1, 2, 4, 5, 6, 7, 8, 9}) {
    const std::string column = "state0" + std::to_string(n);
    // The parameters run in the order of the question marks: add 1, for item 4, category 1, copy
    // 2. An update that matches no row succeeds as well, which is why the value is read back
    // afterwards.
    ASSERT_TRUE(db.Try(" Update Tbl_User_Item set " + column + " = " + column +
                           " + ? WHERE item_id = ? and category_id = ? and state03 = ?",
                       {I(1), I(4), I(1), I(2)}))
        << column;
    const std::vector<Row> value =
        db.Query("select " + column + " as id from Tbl_User_Item where item_id = ? and category_id = ? and state03 = ?",
                 {I(4), I(1), I(2)});
    ASSERT_EQ(value.size(), 1U) << column;
    // Each counter was inserted as 0 and raised once.
    EXPECT_EQ(value[0].Int("id"), 1) << column;
  }
}

// ---------------------------------------------------------------------------------------------
// The previous-version database and the older-install fixture.

TEST(PreviousDatabase, ReadsFindEmptyTablesAndTheFixtureBuildsAnOlderInstall) {
  Database shipped = Database::Open(kDbDir + "/previous.db");
  for (const char* sql :
       {" SELECT * FROM tbl_user;", " SELECT * FROM tbl_user_hamster;", " SELECT * FROM tbl_user_item;"}) {
    EXPECT_TRUE(shipped.Query(sql).empty()) << sql;
  }

  // Starts without any tables, so the schema script has to run before the fixture fills them.
  Database install = Database::Memory();
  ASSERT_TRUE(install.Script(ReadSource("data/db/previous_schema.sql")));
  ASSERT_TRUE(install.Script(ReadSource("tests/fixtures/previous_install.sql")));
  const std::vector<Row> user = install.Query(" SELECT * FROM tbl_user;");
  ASSERT_EQ(user.size(), 1U);
  EXPECT_EQ(user[0].Int("user_current_cash"), 1500);
  EXPECT_EQ(user[0].Int("user_current_level"), 12);
  const std::vector<Row> hamsters = install.Query(" SELECT * FROM tbl_user_hamster;");
  ASSERT_EQ(hamsters.size(), 11U);
  EXPECT_EQ(hamsters[0].Int("hamster_id"), 101);
  // The tenth hamster has no name, so readers of an older install must cope with a NULL there.
  EXPECT_TRUE(hamsters[9].IsNull("hamster_name"));
  const std::vector<Row> items = install.Query(" SELECT * FROM tbl_user_item;");
  ASSERT_EQ(items.size(), 12U);
  EXPECT_EQ(items[0].Int("item_id"), 305);
  EXPECT_EQ(items[0].Int("position_x"), 650);
}

// ---------------------------------------------------------------------------------------------
// Master rows.

constexpr int kKinds = 52;
constexpr int kNormalStages = 400;     // stages of the normal world's map
constexpr int kDifficultStages = 200;  // stages of the difficult world's map
// Offset of the difficult world's stage codes: 2001 is its stage 1 and 2200 its stage 200. The
// base itself names no stage.
constexpr int kDifficultBase = 2000;
constexpr int kDressItems = 16;  // dress items per type (head, clothes, face)

// The negative values a kind's stage_no can hold; positive values are stage codes. Collection is
// the lowest and serves as the lower bound in the stage code check, so a code added below it has
// to move that bound too.
enum StageNo {
  EventOnly = -1,
  Purchase = -2,
  Mix = -3,
  StageStart = -4,
  StageContinue = -5,
  Badge = -6,
  Love = -7,
  Diamond = -8,
  Invite = -9,
  Gacha = -10,
  Collection = -11,
};

// True for 35, 60, 75, 90 and so on in steps of 15. The lower limit is needed because 45 - 60 =
// -15 also divides by 15 without a remainder.
bool IsPlayLockStage(int stage) { return stage == 35 || (stage >= 60 && (stage - 60) % 15 == 0); }

class MasterRows : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The tests share these rows and only read them, so their order
  // does not matter, and the connection can close at the end because the rows own their values.
  static void SetUpTestSuite() {
    Database db = Database::Open(kDbDir + "/master.db");
    // Read in the order the table gives, without sorting; the first test on kinds then checks that
    // this already is id order.
    cats_ = db.Query(" SELECT * FROM mst_cat");
    levels_ = db.Query(" SELECT * FROM mst_level order by id asc");
    skills_ = db.Query(" SELECT * FROM mst_skill order by id asc");
    mixes_ = db.Query(" SELECT * FROM mst_mix order by id asc");
    coins_ = db.Query(" SELECT * FROM mst_stage_coin order by id asc");
    training_ = db.Query(" SELECT * FROM mst_training order by id asc");
    collection_ = db.Query(" SELECT * FROM mst_collection order by id asc");
    rivals_ = db.Query(" SELECT * FROM mst_race_rival");
    accessories_ = db.Query(" SELECT * FROM mst_accessory");
  }

  // Returns the ids of the kinds with exactly this code, and an empty set when there are none.
  static std::set<int> KindsWith(int stageNo) {
    std::set<int> ids;
    for (const Row& cat : cats_) {
      if (cat.Int("stage_no") == stageNo) {
        ids.insert(cat.Int("id"));
      }
    }
    return ids;
  }

  // Null when no kind has the id. The pointer leads into the shared list, which stays unchanged
  // while the tests run.
  static const Row* Kind(int id) {
    for (const Row& cat : cats_) {
      if (cat.Int("id") == id) {
        return &cat;
      }
    }
    return nullptr;
  }

  // Rows come in id order and the ids run 1, 2, 3, ...: the game addresses several tables by
  // position (row n at index n - 1).
  static void ExpectIdsFromOne(const std::vector<Row>& rows, const char* table) {
    // Gaps, duplicates and a wrong order all show up as a mismatch. An empty list passes, so
    // callers check the size first.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].Int("id"), static_cast<int>(i) + 1) << table << " row " << i;
    }
  }

  // Declared inline so that the class needs no separate definition of its static members.
  static inline std::vector<Row> cats_, levels_, skills_, mixes_, coins_, training_, collection_, rivals_, accessories_;
};

TEST_F(MasterRows, FiftyTwoKindsInIdOrderWithDistinctNamesAndHints) {
  ASSERT_EQ(cats_.size(), static_cast<std::size_t>(kKinds));
  ExpectIdsFromOne(cats_, "mst_cat");
  std::set<std::string> names, namesEn, descriptions;
  for (const Row& cat : cats_) {
    const int id = cat.Int("id");
    EXPECT_EQ(cat.Int("image_id"), id) << "kind " << id << ": stored hamsters find their kind by image_id";
    EXPECT_FALSE(cat.Text("name").empty()) << id;
    EXPECT_FALSE(cat.Text("name_en").empty()) << id;
    EXPECT_FALSE(cat.Text("description").empty()) << id;
    names.insert(cat.Text("name"));
    namesEn.insert(cat.Text("name_en"));
    descriptions.insert(cat.Text("description"));
  }
  // A set drops repeats, so a size smaller than the number of kinds means that two kinds share a
  // value.
  EXPECT_EQ(names.size(), cats_.size());
  EXPECT_EQ(namesEn.size(), cats_.size());
  EXPECT_EQ(descriptions.size(), cats_.size());
}

TEST_F(MasterRows, KindsHaveLoveNeedsAnActiveSkillAScoreSkillAndAPrice) {
  for (const Row& cat : cats_) {
    const int id = cat.Int("id");
    EXPECT_GT(cat.Int("need_stroke"), 0) << id;
    EXPECT_GT(cat.Int("need_eat"), 0) << id;
    EXPECT_GT(cat.Int("skill_value"), 0) << id;
    const int active = cat.Int("skill_id");
    const int score = cat.Int("skill_score_id");
    // Both ids are asserted to be in range before they index the skill list, where skill n sits at
    // n - 1. That position holds because the skill ids are checked to run from 1.
    ASSERT_TRUE(active >= 1 && active <= static_cast<int>(skills_.size())) << id;
    ASSERT_TRUE(score >= 1 && score <= static_cast<int>(skills_.size())) << id;
    EXPECT_NE(skills_[active - 1].Int("type"), 3) << "kind " << id << ": skill_id names an active skill";
    EXPECT_EQ(skills_[score - 1].Int("type"), 3) << "kind " << id << ": skill_score_id names a score skill";
  }
}

TEST_F(MasterRows, StageCodesNameRealStagesOnceWithClearConditions) {
  std::set<int> stages;
  for (const Row& cat : cats_) {
    const int id = cat.Int("id");
    const int stage = cat.Int("stage_no");
    if (stage < 0) {
      // Codes from -1 down to -11 pass; the rest of the loop is about stages and does not apply to
      // them.
      EXPECT_GE(stage, Collection) << "kind " << id << ": unknown way of obtaining";
      continue;
    }
    // Stages 1 to 400 are normal and codes 2001 to 2200 difficult, so a code such as 401 or 2000
    // belongs to neither and fails.
    const bool normal = stage >= 1 && stage <= kNormalStages;
    const bool difficult = stage > kDifficultBase && stage <= kDifficultBase + kDifficultStages;
    EXPECT_TRUE(normal || difficult) << "kind " << id << ": stage " << stage;
    // Only normal stages are held against the lock rule; a difficult code is not.
    EXPECT_FALSE(normal && IsPlayLockStage(stage)) << "kind " << id << ": play-lock stages show the lock frame";
    // The insert reports false for a stage already in the set, which catches two kinds given by
    // one stage.
    EXPECT_TRUE(stages.insert(stage).second) << "kind " << id << ": stage " << stage << " already gives a kind";
    // Stars (pattern 1) decide the grant; a negative second and third pattern end the list.
    EXPECT_EQ(cat.Int("condition_patterns1"), 1) << id;
    // The value is the number of stars needed, so it has to lie between 1 and 3.
    EXPECT_GE(cat.Int("condition_patterns1_value"), 1) << id;
    EXPECT_LE(cat.Int("condition_patterns1_value"), 3) << id;
    EXPECT_LT(cat.Int("condition_patterns2"), 0) << id;
    EXPECT_LT(cat.Int("condition_patterns3"), 0) << id;
  }
  EXPECT_GE(stages.size(), 10U);
}

TEST_F(MasterRows, VisitingKindsNameAFirstStageAndAChance) {
  for (const int code : {StageStart, StageContinue}) {
    const std::set<int> kinds = KindsWith(code);
    EXPECT_FALSE(kinds.empty()) << "no visiting kind for code " << code;
    for (const int id : kinds) {
      // Cannot be null, since the ids were just collected from the same list.
      const Row& cat = *Kind(id);
      // For visiting kinds the first condition pair is read differently: the pattern column holds
      // a stage and its value a chance from 1 to 100.
      EXPECT_GE(cat.Int("condition_patterns1"), 1) << id;
      EXPECT_LE(cat.Int("condition_patterns1"), kNormalStages) << id;
      EXPECT_GE(cat.Int("condition_patterns1_value"), 1) << id;
      EXPECT_LE(cat.Int("condition_patterns1_value"), 100) << id;
    }
  }
}

TEST_F(MasterRows, KindsObtainedOutsideStagesAreTheOnesTheGameGrants) {
  // The store sells only product "cat22"; the hamster shop's eleven rows grant these kinds; the
  // album's milestones and the full-love achievements give these.
  EXPECT_EQ(KindsWith(Purchase), (std::set<int>{22}));
  // Compared as whole sets, so a kind added to the master rows without its counterpart in the game
  // fails just as a missing one does.
  EXPECT_EQ(KindsWith(Diamond), (std::set<int>{16, 17, 18, 19, 33, 34, 35, 36, 47, 48, 49}));
  EXPECT_EQ(KindsWith(Collection), (std::set<int>{25, 26, 27, 51, 52}));
  EXPECT_EQ(KindsWith(Love), (std::set<int>{31, 32}));
  for (const int code : {EventOnly, Badge, Invite, Gacha}) {
    // For these four codes only the existence of a kind is required, not which one it is.
    EXPECT_FALSE(KindsWith(code).empty()) << "no kind for code " << code;
  }
}

TEST_F(MasterRows, OnlyTheLargeKindsHaveTheLargeBuild) {
  for (const Row& cat : cats_) {
    const int id = cat.Int("id");
    const bool large = id == 3 || id == 7 || id == 10;
    // Comparing the two truth values checks both directions: kinds 3, 7 and 10 must have pattern
    // 2, and no other kind may.
    EXPECT_EQ(cat.Int("pattern_id") == 2, large) << "kind " << id;
  }
}

TEST_F(MasterRows, DressableKindsAreWonOnTheFirstStages) {
  for (const int id : {1, 2}) {
    const Row* cat = Kind(id);
    ASSERT_NE(cat, nullptr);
    // The lower limit also rules out the negative codes, so both kinds must come from a stage.
    EXPECT_GE(cat->Int("stage_no"), 1) << id;
    EXPECT_LE(cat->Int("stage_no"), 10) << id;
  }
}

TEST_F(MasterRows, BreedingKindsComeFromParentsWithTheirOwnChance) {
  const std::set<int> mixed = KindsWith(Mix);
  ASSERT_FALSE(mixed.empty());
  for (const int id : mixed) {
    const int chance = Kind(id)->Int("condition_patterns1");
    // For breeding kinds the same column holds a chance from 1 to 999, so no kind is certain.
    EXPECT_TRUE(chance >= 1 && chance < 1000) << "kind " << id << ": chance in thousandths";
  }
  std::set<int> born;
  int previousParent = 0;
  for (const Row& mix : mixes_) {
    const int parent = mix.Int("id");
    // The ids must rise but may leave gaps, as only some kinds are parents; a repeated parent
    // fails too.
    EXPECT_GT(parent, previousParent) << "rows in id order";
    previousParent = parent;
    ASSERT_NE(Kind(parent), nullptr) << "parent kind " << parent;
    EXPECT_EQ(mixed.count(parent), 0U) << "parent " << parent << " is itself a breeding kind";
    for (int n = 1; n <= 5; ++n) {
      const int probability = mix.Int("probability" + std::to_string(n));
      const int kind = mix.Int("born_id" + std::to_string(n));
      // A born_id of 0 marks an unused pair, whose probability must be 0 as well.
      if (kind == 0) {
        EXPECT_EQ(probability, 0) << "parent " << parent << " pair " << n;
        continue;
      }
      // Asserted before the next line looks the kind up, so that lookup cannot give null.
      ASSERT_EQ(mixed.count(kind), 1U) << "parent " << parent << " yields " << kind << ", not a breeding kind";
      // The chance is stored twice, with the parent's pair and with the kind. A kind listed at 25
      // must have 25 in each pair that yields it, so both places have to be changed together.
      EXPECT_EQ(probability, Kind(kind)->Int("condition_patterns1")) << "parent " << parent << " kind " << kind;
      born.insert(kind);
    }
  }
  // Each id put into born was already found among the breeding kinds, so a difference here means a
  // kind that no parent yields.
  EXPECT_EQ(born, mixed) << "every breeding kind has a parent";
}

TEST_F(MasterRows, PlayerLevelsStartAtZeroStarsAndRiseWithinReach) {
  ASSERT_GE(levels_.size(), 50U) << "the hamster shop locks kinds up to player level 50";
  ExpectIdsFromOne(levels_, "mst_level");
  EXPECT_EQ(levels_[0].Int("star"), 0);
  // Starts at the second row: the first has no predecessor to exceed, and its reward is not
  // checked.
  for (std::size_t i = 1; i < levels_.size(); ++i) {
    EXPECT_GT(levels_[i].Int("star"), levels_[i - 1].Int("star")) << "level " << i + 1;
    const int type = levels_[i].Int("item_type");
    EXPECT_TRUE(type == 1 || type == 2) << "level " << i + 1;
    EXPECT_GT(levels_[i].Int("item_num"), 0) << "level " << i + 1;
  }
  // Three stars on each of 400 stages make 1200, the most that the top level may ask for.
  EXPECT_LE(levels_.back().Int("star"), 3 * kNormalStages) << "the top level must be reachable";
}

TEST_F(MasterRows, CageLevelsRiseAndEndInAMaxRow) {
  ASSERT_GE(training_.size(), 60U) << "the hamster shop locks a kind at cage level 60";
  ExpectIdsFromOne(training_, "mst_training");
  const std::size_t last = training_.size() - 1;
  for (std::size_t i = 0; i < training_.size(); ++i) {
    // The last row is left out of the strict rise because it repeats the exp of the row before it,
    // as checked after the loop. With 60 rows, indices 1 to 58 must rise and index 59 must equal
    // index 58.
    if (i > 0 && i < last) {
      EXPECT_GT(training_[i].Int("exp"), training_[i - 1].Int("exp")) << "level " << i + 1;
    }
    if (i > 0) {
      // Stamina may stay level from one row to the next but must not fall.
      EXPECT_GE(training_[i].Int("stamina"), training_[i - 1].Int("stamina")) << "level " << i + 1;
    }
    EXPECT_GT(training_[i].Int("exp"), 0) << "level " << i + 1;
    EXPECT_GT(training_[i].Int("stamina"), 0) << "level " << i + 1;
    const int type = training_[i].Int("item_type");
    EXPECT_TRUE(type == 1 || type == 2) << "level " << i + 1;
    EXPECT_GT(training_[i].Int("item_num"), 0) << "level " << i + 1;
  }
  EXPECT_EQ(training_[last].Int("exp"), training_[last - 1].Int("exp")) << "the top level's span is 0 (MAX)";
}

TEST_F(MasterRows, StageCoinsGrowWithStarsAndStages) {
  ASSERT_GE(coins_.size(), static_cast<std::size_t>(kNormalStages));
  ExpectIdsFromOne(coins_, "mst_stage_coin");
  for (std::size_t i = 0; i < coins_.size(); ++i) {
    const Row& row = coins_[i];
    EXPECT_GT(row.Int("star1"), 0) << "stage " << i + 1;
    EXPECT_LT(row.Int("star1"), row.Int("star2")) << "stage " << i + 1;
    EXPECT_LT(row.Int("star2"), row.Int("star3")) << "stage " << i + 1;
    if (i > 0) {
      // Only the one-star amount is compared between stages, and it may stay the same; the amounts
      // for two and three stars are tied to it within their own row.
      EXPECT_GE(row.Int("star1"), coins_[i - 1].Int("star1")) << "stage " << i + 1;
    }
  }
}

TEST_F(MasterRows, AlbumHasFortyFourPiecesWithHints) {
  ASSERT_EQ(collection_.size(), 44U);
  ExpectIdsFromOne(collection_, "mst_collection");
  std::set<std::string> hints;
  for (const Row& piece : collection_) {
    const int id = piece.Int("id");
    const int condition = piece.Int("condition");
    EXPECT_TRUE(condition >= -1 && condition <= 2) << id;
    // Conditions 0 and 1 need a positive count. The other two allowed values, -1 and 2, have no
    // count and must store -1.
    if (condition == 0 || condition == 1) {
      EXPECT_GT(piece.Int("condition_value"), 0) << id << ": a stroke or meal hint names its count";
    } else {
      EXPECT_EQ(piece.Int("condition_value"), -1) << id;
    }
    EXPECT_FALSE(piece.Text("description").empty()) << id;
    hints.insert(piece.Text("description"));
  }
  EXPECT_EQ(hints.size(), collection_.size());
}

TEST_F(MasterRows, EveryDifficultyHasEnoughRivalsAndHarderOnesAreFaster) {
  std::map<int, std::vector<int>> speeds;
  std::set<int> ids;
  for (const Row& rival : rivals_) {
    const int id = rival.Int("id");
    EXPECT_TRUE(ids.insert(id).second) << id;
    const int difficult = rival.Int("difficult");
    // Stops the test before a row with an unknown difficulty can open a list of its own.
    ASSERT_TRUE(difficult >= 1 && difficult <= 3) << id;
    speeds[difficult].push_back(rival.Int("speed"));
    EXPECT_TRUE(rival.Int("cpu_level") >= 1 && rival.Int("cpu_level") <= 9) << id << ": hurdle chance below 100 %";
    // 0 is allowed beside the items 1 to 16, so a rival may go without a piece.
    for (const char* item : {"head_item", "clothes_item", "face_item"}) {
      EXPECT_TRUE(rival.Int(item) >= 0 && rival.Int(item) <= kDressItems) << id << " " << item;
    }
    EXPECT_GE(rival.Int("gluttonous"), 0) << id;
    EXPECT_GE(rival.Int("stamina"), 0) << id;
    EXPECT_TRUE(rival.Int("guts") >= 0 && rival.Int("guts") < 100) << id;
  }
  // Below any mean of non-negative speeds, so the easiest difficulty has nothing to beat.
  double previousMean = -1;
  for (int difficult = 1; difficult <= 3; ++difficult) {
    // A difficulty without rivals gets an empty list here and fails the size check, which also
    // keeps the division below from dividing by 0.
    const std::vector<int>& list = speeds[difficult];
    ASSERT_GE(list.size(), 3U) << "a race draws three rivals of difficulty " << difficult;
    double mean = 0;
    for (const int speed : list) {
      mean += speed;
    }
    mean /= static_cast<double>(list.size());
    // Compares averages only: one slow rival in a harder group is allowed as long as the group's
    // mean is higher.
    EXPECT_GT(mean, previousMean) << "difficulty " << difficult;
    previousMean = mean;
  }
}

TEST_F(MasterRows, EveryDressItemHasRaceValuesAtEveryLevel) {
  // Groups the rows by type and item. The pointers lead into the shared list, which must not
  // change while they are in use.
  std::map<std::pair<int, int>, std::vector<const Row*>> items;
  for (const Row& row : accessories_) {
    items[{row.Int("type"), row.Int("id")}].push_back(&row);
  }
  // Three types with 16 items each make 48 groups; the range checks in the loop then leave no room
  // for a wrong key in place of a right one.
  ASSERT_EQ(items.size(), static_cast<std::size_t>(3 * kDressItems));
  int fullOutfitGuts = 0;
  for (auto& [key, rows] : items) {
    const auto [type, id] = key;
    ASSERT_TRUE(type >= 15 && type <= 17) << type;
    ASSERT_TRUE(id >= 1 && id <= kDressItems) << type << "/" << id;
    // The rows were read without a sort order, and the checks below compare each level with the
    // one before it.
    std::sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Int("level") < b->Int("level"); });
    ASSERT_EQ(rows.size(), 10U) << type << "/" << id;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // With ten rows sorted by level, a missing or doubled level shifts the sequence and fails
      // here.
      EXPECT_EQ(rows[i]->Int("level"), static_cast<int>(i) + 1) << type << "/" << id;
      for (const char* value : {"speed", "gluttonous", "stamina", "guts"}) {
        // The first level is held against 0 and each later one against its predecessor, so a value
        // may stay level but not drop as the item rises.
        EXPECT_GE(rows[i]->Int(value), i == 0 ? 0 : rows[i - 1]->Int(value)) << type << "/" << id << " " << value;
      }
    }
    const Row& first = *rows.front();
    // At least one value must be above 0 at level 1; since values do not fall, the item then gives
    // something at every level.
    EXPECT_GT(first.Int("speed") + first.Int("gluttonous") + first.Int("stamina") + first.Int("guts"), 0)
        << type << "/" << id << " gives nothing";
  }
  // The best guts of each type together must keep a tired runner's divisor 2 - guts / 100 above 1.
  for (int type = 15; type <= 17; ++type) {
    int best = 0;
    for (const Row& row : accessories_) {
      if (row.Int("type") == type) {
        best = std::max(best, row.Int("guts"));
      }
    }
    // Adds the best value of each type: 30, 35 and 30 would make 95 and a divisor of 1.05, while a
    // sum of 100 would bring it down to exactly 1.
    fullOutfitGuts += best;
  }
  EXPECT_LT(fullOutfitGuts, 100);
}

TEST_F(MasterRows, SkillsAreNumberedFromOneAndFitTheirType) {
  ASSERT_FALSE(skills_.empty());
  ExpectIdsFromOne(skills_, "mst_skill");
  for (const Row& skill : skills_) {
    const int id = skill.Int("id");
    const int type = skill.Int("type");
    ASSERT_TRUE(type >= 1 && type <= 3) << id;
    EXPECT_TRUE(skill.Int("block") >= 1 && skill.Int("block") <= 5) << id;
    // The meaning of power depends on the type: a percentage from 1 to 100 for score skills, and a
    // plain amount of at least 1 for the others, which also need a time above 0.
    if (type == 3) {
      EXPECT_TRUE(skill.Int("power") >= 1 && skill.Int("power") <= 100) << id << ": score bonus in per cent";
    } else {
      EXPECT_GE(skill.Int("power"), 1) << id;
      EXPECT_GT(skill.Int("time"), 0) << id << ": an active skill cools down";
    }
    EXPECT_FALSE(skill.Text("description").empty()) << id;
    EXPECT_FALSE(skill.Text("description_en").empty()) << id;
  }
}

}  // namespace
