/*
 * Checks the SQLite connection wrapper: binding parameters, filling record structs from rows,
 * reporting errors, transactions, and opening or moving a connection. The record types at the top
 * are declared to the mapper with HAMSTER_RECORD, and Query and QueryFirst then fill their fields
 * from columns of the same name. SqlConnection tests start from a new database file with three
 * tables, while SqlOpen tests open their own. Calls report failure through their results rather
 * than by throwing, so tests look at ok, found and error, and use LogCapture to see what was
 * logged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/sql/Connection.h"
#include "engine/sql/Transaction.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace sqltest {

// The fixed int32_t base gives the enum an integer form, which is how it is stored in an INTEGER
// column.
enum class Category : int32_t { Cat = 1, Bed = 2 };

// The table also has a state02 column with no field here. SELECT * must still succeed, so a column
// without a matching field is skipped.
struct Tbl_User_Item {
  int32_t category_id = 0;
  int32_t item_id = 0;
  int32_t use_flag = 0;
  std::string name = "unnamed";
  int32_t state01 = 0;
  int32_t state03 = 0;
};
// Lists the fields the mapper may fill. The names given here are the ones matched against column
// names, so renaming a field also changes which column it reads.
HAMSTER_RECORD(Tbl_User_Item, category_id, item_id, use_flag, name, state01, state03)

struct Tbl_Utility {
  // The -1 shows whether a row was read, since a query that finds nothing leaves it in place.
  // Tests reuse this struct for any single integer by naming the column "AS id".
  int32_t id = -1;
};
HAMSTER_RECORD(Tbl_Utility, id)

struct Kinds {
  bool flag = false;
  int64_t ticks = 0;
  float rate = 0;
  double share = 0;
  Category category = Category::Cat;
  // This default and the one of maybe are not empty, so a test can tell a field that NULL left
  // alone from one that NULL cleared.
  std::string text = "default";
  std::optional<std::string> maybe = "set";
  engine::sql::Blob bytes;
  // Part of the record although the table has no such column: a field without a column must not
  // make the query fail.
  std::vector<int32_t> notAColumn;
};
HAMSTER_RECORD(Kinds, flag, ticks, rate, share, category, text, maybe, bytes, notAColumn)

}  // namespace sqltest

using engine::sql::Connection;
using sqltest::Kinds;
using sqltest::Tbl_User_Item;
using sqltest::Tbl_Utility;

class SqlConnection : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so tests can rely on an open
    // database and existing tables.
    ASSERT_TRUE(db.Open(dir.path() / "save.bytes"));
    // ExecuteScript accepts several statements in one string; Execute refuses more than one.
    ASSERT_TRUE(db.ExecuteScript(R"(
      CREATE TABLE Tbl_User_Item (category_id INTEGER, item_id INTEGER, use_flag INTEGER, name TEXT,
                                  state01 INTEGER, state02 INTEGER, state03 INTEGER);
      CREATE TABLE Tbl_Data_Int (Id INTEGER PRIMARY KEY, Data INTEGER NOT NULL);
      CREATE TABLE Kinds (flag INTEGER, ticks INTEGER, rate REAL, share REAL, category INTEGER, text TEXT,
                          maybe TEXT, bytes BLOB);
    )"));
  }

  // Inserts one row with use_flag -1 and copy stored in state03. The bound order differs from the
  // argument order, because name comes before state03 in the table. A failed ASSERT here leaves
  // only this helper, not the calling test.
  void AddItem(int category, int item, int copy, const std::string& name) {
    ASSERT_TRUE(db.Execute("INSERT INTO Tbl_User_Item VALUES(?, ?, -1, ?, 0, 0, ?)", category, item, name, copy));
  }

  // Declared before db so that it is destroyed after it: the connection closes its file before the
  // directory object goes away.
  testsupport::TempDir dir;
  Connection db;
};

TEST_F(SqlConnection, RowsComeBackInInsertionOrderFilledByColumnName) {
  // The text is bound as a parameter, so its quotes and its DROP TABLE stay plain data and must
  // come back unchanged.
  AddItem(1, 7, 0, "O'Brien \"quoted\"; DROP TABLE Tbl_User_Item; --");
  AddItem(1, 3, 1, "ハム太郎");
  AddItem(2, 5, 0, "");
  const auto cats = db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item WHERE category_id = ?", 1);
  ASSERT_TRUE(cats.ok) << cats.error;
  ASSERT_EQ(cats.rows.size(), 2u);
  EXPECT_EQ(cats.rows[0].item_id, 7);
  EXPECT_EQ(cats.rows[0].use_flag, -1);
  EXPECT_EQ(cats.rows[0].name, "O'Brien \"quoted\"; DROP TABLE Tbl_User_Item; --");
  EXPECT_EQ(cats.rows[1].name, "ハム太郎");
  EXPECT_EQ(cats.rows[1].state03, 1);

  // Only two columns are selected here; the remaining fields keep the defaults of the struct.
  const auto beds = db.Query<Tbl_User_Item>("SELECT item_id, name FROM Tbl_User_Item WHERE category_id = ?", 2);
  ASSERT_EQ(beds.rows.size(), 1u);
  EXPECT_EQ(beds.rows[0].name, "");        // an empty text stays an empty text, not NULL
  EXPECT_EQ(beds.rows[0].category_id, 0);  // not selected: default
}

TEST_F(SqlConnection, AliasesAndColumnsThatDifferInCaseFillFields) {
  AddItem(1, 4, 2, "a");
  ASSERT_TRUE(
      db.Execute("Update Tbl_User_Item set state01 = state01 + ? WHERE item_id = ? and category_id = ? and state03 = ?",
                 1, 4, 1, 2));
  // The update raised state01 from 0 to 1, and the alias "id" is what routes that column into the
  // struct's only field.
  const auto stroke = db.QueryFirst<Tbl_Utility>(
      "select state01 as id from Tbl_User_Item where item_id = ? and category_id = ? and state03 = ?", 4, 1, 2);
  ASSERT_TRUE(stroke.ok);
  ASSERT_TRUE(stroke.found);
  EXPECT_EQ(stroke.value.id, 1);

  // The alias NAME differs in case from the field name and must still fill it.
  const auto upper = db.QueryFirst<Tbl_User_Item>("SELECT ITEM_ID, Name AS NAME FROM Tbl_User_Item");
  EXPECT_EQ(upper.value.item_id, 4);
  EXPECT_EQ(upper.value.name, "a");
}

TEST_F(SqlConnection, QueryFirstReportsWhetherARowCameBack) {
  const auto missing = db.QueryFirst<Tbl_Utility>("select state01 as id from Tbl_User_Item where item_id = ?", 99);
  // Finding no row is not an error: ok is true and found is false. Callers have to look at both
  // before using value.
  EXPECT_TRUE(missing.ok);
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.value.id, -1);
  AddItem(1, 1, 0, "x");
  AddItem(1, 2, 0, "y");
  // Two rows match, and only the first one is returned.
  const auto first = db.QueryFirst<Tbl_User_Item>("SELECT * FROM Tbl_User_Item");
  EXPECT_TRUE(first.found);
  EXPECT_EQ(first.value.item_id, 1);
}

TEST_F(SqlConnection, ExecuteCountsChangedRowsAndKnowsTheLastRowId) {
  AddItem(1, 1, 0, "a");
  // The table has no INTEGER PRIMARY KEY, so SQLite numbers the rows itself, starting at 1 in an
  // empty table.
  EXPECT_EQ(db.LastInsertRowId(), 1);
  AddItem(1, 1, 1, "b");
  EXPECT_EQ(db.LastInsertRowId(), 2);
  const auto update =
      db.Execute("Update Tbl_User_Item set use_flag = ? WHERE item_id = ? and category_id = ?", 0, 1, 1);
  ASSERT_TRUE(update.ok);
  // Both rows share category and item and differ only in state03, so the update changes two.
  EXPECT_EQ(update.changes, 2);
  // A statement that matches no row still succeeds, with a count of 0.
  EXPECT_EQ(db.Execute("Update Tbl_User_Item set use_flag = 1 WHERE item_id = 99").changes, 0);
  EXPECT_EQ(db.Execute(" delete from Tbl_User_Item").changes, 2);
}

TEST_F(SqlConnection, EveryParameterKindRoundTrips) {
  const engine::sql::Blob bytes{0, 1, 255};
  // Row one binds one value of each C++ kind: bool, 64-bit integer, float, double, enum, string
  // view, empty optional and blob. The integer is far outside the int32 range.
  ASSERT_TRUE(db.Execute("INSERT INTO Kinds VALUES(?, ?, ?, ?, ?, ?, ?, ?)", true, int64_t{638400000000000000}, 0.1f,
                         1.0 / 3, sqltest::Category::Bed, std::string_view("text"), std::optional<std::string>{},
                         bytes));
  // Row two binds plain ints to the REAL columns, nullptr for NULL, a string literal and an empty
  // blob.
  ASSERT_TRUE(db.Execute("INSERT INTO Kinds VALUES(?, ?, ?, ?, ?, ?, ?, ?)", false, 0, 0, 0, 1, nullptr, "here",
                         engine::sql::Blob{}));
  const auto rows = db.Query<Kinds>("SELECT * FROM Kinds");
  ASSERT_TRUE(rows.ok) << rows.error;
  ASSERT_EQ(rows.rows.size(), 2u);
  const Kinds& a = rows.rows[0];
  EXPECT_TRUE(a.flag);
  EXPECT_EQ(a.ticks, 638400000000000000);
  // Exact equality is intended. SQLite keeps REAL values as doubles, and a float widened to double
  // and narrowed again gives the same float.
  EXPECT_EQ(a.rate, 0.1f);
  EXPECT_EQ(a.share, 1.0 / 3);
  EXPECT_EQ(a.category, sqltest::Category::Bed);
  EXPECT_EQ(a.text, "text");
  EXPECT_FALSE(a.maybe.has_value());  // NULL empties an optional
  EXPECT_EQ(a.bytes, bytes);
  const Kinds& b = rows.rows[1];
  EXPECT_EQ(b.text, "default");  // NULL leaves any other field as it was
  EXPECT_EQ(b.maybe, "here");
  EXPECT_TRUE(b.bytes.empty());
  // Both rows count, so the empty blob was stored as a blob of length 0 and not as NULL. The check
  // on b.bytes could not tell the two apart, since a NULL would also leave the field empty.
  EXPECT_EQ(db.QueryFirst<Tbl_Utility>("SELECT count(*) AS id FROM Kinds WHERE bytes IS NOT NULL").value.id, 2);
}

TEST_F(SqlConnection, SqlErrorsBecomeFailedResultsWithALogLine) {
  AddItem(1, 1, 0, "a");
  // Takes Id 1, which the UNIQUE case below then collides with when it binds 1.
  ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Int VALUES(?, ?)", 1, 5));
  struct Case {
    std::string sql;
    // Either 0 or 1. Any value other than 0 makes the loop bind a single parameter, the integer 1.
    int params;
    const char* error;
  };
  const Case cases[] = {
      {"SELECT * FROM Tbl_Missing", 0, "no such table: Tbl_Missing"},
      {"SELEC * FROM Tbl_User_Item", 0, "syntax error"},
      {"INSERT INTO Tbl_Data_Int VALUES(?, NULL)", 1, "NOT NULL constraint failed"},
      {"INSERT INTO Tbl_Data_Int VALUES(?, 2)", 1, "UNIQUE constraint failed"},
      {"SELECT * FROM Tbl_User_Item WHERE item_id = ?", 0, "the statement takes 1 parameters, 0 given"},
      {"SELECT * FROM Tbl_User_Item WHERE item_id = :id", 1, "only \"?\" parameters are allowed"},
      {"SELECT * FROM Tbl_User_Item WHERE item_id = ?2", 1, "only \"?\" parameters are allowed"},
      {"SELECT 1; DELETE FROM Tbl_User_Item", 0, "more than one statement"},
      {"  -- nothing", 0, "no statement"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    // A new capture for every case, so the count of exactly one error line below belongs to this
    // statement alone.
    testsupport::LogCapture capture;
    const auto result = c.params ? db.Execute(c.sql, 1) : db.Execute(c.sql);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_EQ(capture.Count(engine::LogType::Error, c.error), 1);
  }
  EXPECT_EQ(db.Query<Tbl_User_Item>("SELECT * FROM Tbl_User_Item").rows.size(), 1u);  // nothing ran
  // Text after the semicolon is accepted when it holds only a comment; it does not count as a
  // second statement.
  EXPECT_TRUE(db.Execute("SELECT 1; -- trailing comment").ok);
}

TEST_F(SqlConnection, AColumnThatDoesNotFitItsFieldFailsTheWholeQuery) {
  AddItem(1, 1, 0, "a");
  AddItem(1, 2, 0, "b");
  testsupport::LogCapture capture;
  // The alias sends a text column into an integer field. The whole query fails and returns no
  // rows, and the message names the column.
  const auto text = db.Query<Tbl_User_Item>("SELECT item_id, name AS state01 FROM Tbl_User_Item");
  EXPECT_FALSE(text.ok);
  EXPECT_TRUE(text.rows.empty());
  EXPECT_NE(text.error.find("column \"state01\": expected an integer, got text"), std::string::npos) << text.error;
  // 2147483648 is one more than the largest int32_t, so the value is refused rather than wrapped.
  const auto big = db.QueryFirst<Tbl_Utility>("SELECT 2147483648 AS id");
  EXPECT_FALSE(big.ok);
  EXPECT_FALSE(big.found);
  EXPECT_NE(big.error.find("does not fit"), std::string::npos);
  const auto half = db.QueryFirst<Tbl_Utility>("SELECT 1.5 AS id");
  EXPECT_FALSE(half.ok);
  // A real with no fraction converts to an integer field, unlike 1.5 above. In the same way, an
  // integer converts to text for a string field below.
  EXPECT_EQ(db.QueryFirst<Tbl_Utility>("SELECT 2.0 AS id").value.id, 2);
  const auto number = db.QueryFirst<Tbl_User_Item>("SELECT 12 AS name");
  EXPECT_EQ(number.value.name, "12");
  // One line for each of the three failed queries; the two conversions that worked add none.
  EXPECT_EQ(capture.Count(engine::LogType::Error), 3);
}

TEST_F(SqlConnection, ATransactionGuardRollsBackUnlessCommitted) {
  ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Int VALUES(1, 10)"));
  {
    engine::sql::Transaction transaction(db);
    ASSERT_TRUE(transaction.Active());
    EXPECT_TRUE(db.InTransaction());
    ASSERT_TRUE(db.Execute("UPDATE Tbl_Data_Int SET Data = ? WHERE Id = ?", 20, 1));
    ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Int VALUES(2, 30)"));
    testsupport::LogCapture capture;
    // Id 2 was inserted just above, so this breaks the primary key. The guard is then destroyed
    // without a Commit, which undoes the update and the first insert as well.
    ASSERT_FALSE(db.Execute("INSERT INTO Tbl_Data_Int VALUES(2, 40)"));  // the save fails half way
  }
  EXPECT_FALSE(db.InTransaction());
  auto rows = db.Query<Tbl_Utility>("SELECT Data AS id FROM Tbl_Data_Int");
  // Only the row inserted before the guard is left, with its old value of 10.
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].id, 10);

  {
    engine::sql::Transaction transaction(db, engine::sql::BeginMode::Immediate);
    ASSERT_TRUE(db.Execute("UPDATE Tbl_Data_Int SET Data = ? WHERE Id = ?", 20, 1));
    EXPECT_TRUE(transaction.Commit());
    // After Commit the guard has nothing left to undo, so leaving the scope keeps the new value.
    EXPECT_FALSE(transaction.Active());
  }
  EXPECT_EQ(db.QueryFirst<Tbl_Utility>("SELECT Data AS id FROM Tbl_Data_Int").value.id, 20);
}

TEST_F(SqlConnection, TransactionCallsInTheWrongStateFailCleanly) {
  testsupport::LogCapture capture;
  // Rollback without a transaction counts as success, while Commit without one fails. Cleanup code
  // can therefore call Rollback without checking the state first.
  EXPECT_TRUE(db.Rollback());  // nothing to roll back
  EXPECT_FALSE(db.Commit());
  ASSERT_TRUE(db.Begin());
  EXPECT_FALSE(db.Begin());
  // The transaction from Begin is still open, so this guard cannot start its own and stays
  // inactive. It must not commit or end the outer one, which the checks below confirm.
  engine::sql::Transaction nested(db);
  EXPECT_FALSE(nested.Active());
  EXPECT_FALSE(nested.Commit());
  EXPECT_TRUE(db.InTransaction());
  EXPECT_TRUE(db.Rollback());
  EXPECT_FALSE(db.InTransaction());
}

TEST_F(SqlConnection, CommittedDataIsOnDiskForTheNextConnection) {
  // Both settings come before Begin because SQLite does not change them inside a transaction.
  ASSERT_TRUE(db.SetJournalMode(engine::sql::JournalMode::Wal));
  ASSERT_TRUE(db.SetSynchronous(engine::sql::Synchronous::Full));
  ASSERT_TRUE(db.Begin());
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Int VALUES(?, ?)", i, i * 2));
  ASSERT_TRUE(db.Commit());
  // The writer is closed first, so what the reader sees must come from the files and not from a
  // live connection.
  db.Close();
  EXPECT_FALSE(db.IsOpen());

  Connection reader;
  ASSERT_TRUE(reader.Open(dir.path() / "save.bytes", {.readOnly = true}));
  EXPECT_TRUE(reader.IntegrityCheck().ok);
  // The sum of 2 * i for i from 0 to 299 is 299 * 300 = 89700.
  EXPECT_EQ(reader.QueryFirst<Tbl_Utility>("SELECT sum(Data) AS id FROM Tbl_Data_Int").value.id, 299 * 300);
  testsupport::LogCapture capture;
  EXPECT_FALSE(reader.Execute("DELETE FROM Tbl_Data_Int").ok);  // read-only
}

TEST(SqlOpen, FailuresAreReportedAndLogged) {
  testsupport::TempDir dir;
  testsupport::LogCapture capture;
  Connection db;
  // With create turned off, a missing file is an error. The next call fails because the parent
  // folders do not exist.
  EXPECT_FALSE(db.Open(dir.path() / "missing.db", {.create = false}));
  EXPECT_FALSE(db.Open(dir.path() / "no" / "such" / "folder.db"));
  EXPECT_FALSE(db.IsOpen());
  EXPECT_FALSE(db.Execute("SELECT 1").ok);
  EXPECT_FALSE(db.Query<Tbl_Utility>("SELECT 1 AS id").ok);
  // Without an open database this returns 0 instead of failing.
  EXPECT_EQ(db.LastInsertRowId(), 0);
  EXPECT_GE(capture.Count(engine::LogType::Error, "not open"), 3);

  // The failed attempts leave the object usable, so the same connection can be opened now.
  ASSERT_TRUE(db.Open(dir.path() / "a.db"));
  EXPECT_FALSE(db.Open(dir.path() / "b.db"));  // one database per connection
  // The refused second Open leaves the first database open.
  EXPECT_TRUE(db.IsOpen());
}

TEST(SqlOpen, AFileThatIsNotADatabaseFailsItsFirstStatement) {
  testsupport::TempDir dir;
  // The temporary stream is destroyed at the end of this statement, so the file is written and
  // closed before it is opened below.
  std::ofstream(dir.path() / "junk.db") << std::string(4096, 'x');
  testsupport::LogCapture capture;
  Connection db;
  ASSERT_TRUE(db.Open(dir.path() / "junk.db"));  // SQLite reads the file lazily
  const auto check = db.IntegrityCheck();
  EXPECT_FALSE(check.ok);
  EXPECT_NE(check.error.find("not a database"), std::string::npos) << check.error;
}

TEST(SqlOpen, TracingLogsStatementTextButNotParameterValues) {
  testsupport::TempDir dir;
  Connection db;
  ASSERT_TRUE(db.Open(dir.path() / "t.db", {.trace = true}));
  ASSERT_TRUE(db.ExecuteScript("CREATE TABLE Codes (code TEXT)"));
  testsupport::LogCapture capture;
  ASSERT_TRUE(db.Execute("INSERT INTO Codes VALUES(?)", "SECRET-CHANGE-CODE"));
  // The logged text shows the "?" placeholder, not the bound value.
  EXPECT_TRUE(capture.Contains("SQL: INSERT INTO Codes VALUES(?)"));
  EXPECT_FALSE(capture.Contains("SECRET"));
  db.SetTrace(false);
  // Drops the lines traced so far, so the last check sees only what is logged after tracing was
  // turned off.
  capture.Clear();
  ASSERT_TRUE(db.Execute("DELETE FROM Codes"));
  EXPECT_TRUE(capture.lines().empty());
}

TEST(SqlOpen, MoreStatementsThanTheCacheHoldsStillRun) {
  testsupport::TempDir dir;
  Connection db;
  // The cache keeps two statements but the loop uses five different texts. Later rounds therefore
  // ask again for statements that had to make room, and each must still give its own number.
  ASSERT_TRUE(db.Open(dir.path() / "c.db", {.statementCacheSize = 2}));
  for (int round = 0; round < 3; ++round) {
    for (int n = 0; n < 5; ++n) {
      const auto row = db.QueryFirst<Tbl_Utility>("SELECT " + std::to_string(n) + " AS id");
      ASSERT_TRUE(row.ok);
      EXPECT_EQ(row.value.id, n);
    }
  }
}

TEST(SqlOpen, AMovedConnectionKeepsItsDatabase) {
  testsupport::TempDir dir;
  Connection first;
  ASSERT_TRUE(first.Open(dir.path() / "m.db"));
  Connection second = std::move(first);
  EXPECT_TRUE(second.IsOpen());
  EXPECT_TRUE(second.Execute("SELECT 1").ok);
  testsupport::LogCapture capture;
  // The moved-from connection behaves like one that was never opened: statements fail, and it can
  // open another database.
  EXPECT_FALSE(first.IsOpen());
  EXPECT_FALSE(first.Execute("SELECT 1").ok);
  EXPECT_TRUE(first.Open(dir.path() / "n.db"));
}
