/*
 * Runs the SQLite manager through opening, changing, closing and reopening a database that ships
 * as a text asset. The fixture builds a real database file, reads its bytes into an asset and
 * hands that to the single manager instance. Open then writes a working copy under the persistent
 * data path and connects to it, so changes land in the copy and never in the asset. Connection and
 * LastInsertRowId give results only between a successful Open and Close, and the second test
 * covers calls made outside that order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/sql/Connection.h"
#include "tests/support/EngineTest.h"
#include "toolkit/sqlite/SingleDatabaseSQLiteManager.h"

namespace sqlitetest {
struct Count {
  int32_t n = 0;
};
// Columns are matched to members by name, which is why the query in Rows returns its count as n.
HAMSTER_RECORD(Count, n)
}  // namespace sqlitetest

namespace {

using Quill::SQLite::SingleDatabaseSQLiteManager;

class SingleDatabase : public testsupport::EngineTest {
 protected:
  // A shipped database "game" holding one table with one row.
  SingleDatabaseSQLiteManager* Manager() {
    // The inner block ends the connection before the file is read, so the bytes taken are those of
    // a finished database.
    const auto file = appDir.path() / "shipped.db";
    {
      engine::sql::Connection db;
      EXPECT_TRUE(db.Open(file));
      EXPECT_TRUE(db.ExecuteScript("CREATE TABLE t (n INTEGER); INSERT INTO t VALUES (1);").ok);
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto* manager = SingleDatabaseSQLiteManager::Instance();
    // The asset name decides the working file: "game" becomes game.db, whatever name is passed to
    // Open.
    manager->databaseFile = std::make_shared<engine::TextAsset>("game", bytes.str());
    return manager;
  }
  // Needs an open database, since Connection() is null otherwise.
  static int32_t Rows(SingleDatabaseSQLiteManager& m) {
    return m.Connection()->QueryFirst<sqlitetest::Count>("SELECT count(*) AS n FROM t").value.n;
  }
};

TEST_F(SingleDatabase, TheFirstOpenCopiesTheShippedFileAndLaterOpensKeepTheCopyUnlessToldToReplaceIt) {
  auto* manager = Manager();
  EXPECT_EQ(manager->gameObject()->name(), "SingleDatabaseSQLiteManager");
  EXPECT_EQ(SingleDatabaseSQLiteManager::Instance(), manager);
  ASSERT_TRUE(manager->Open("main"));
  EXPECT_EQ(manager->WorkingPath(), std::filesystem::path(engine::Application::persistentDataPath()) / "game.db");
  ASSERT_TRUE(manager->Connection()->Execute("INSERT INTO t VALUES (2)").ok);
  // The shipped row holds row id 1, so the first insert gets 2.
  EXPECT_EQ(manager->LastInsertRowId().value, 2);
  manager->Close();
  EXPECT_EQ(manager->Connection(), nullptr);

  ASSERT_TRUE(manager->Open("main"));
  EXPECT_EQ(Rows(*manager), 2);  // the copy and its change stay
  manager->Close();
  manager->overwriteIfExists = true;
  ASSERT_TRUE(manager->Open("main"));
  EXPECT_EQ(Rows(*manager), 1);  // replaced by the shipped file
}

TEST_F(SingleDatabase, MisuseIsReportedWithTheManagersMessages) {
  auto* manager = Manager();
  EXPECT_EQ(manager->LastInsertRowId().error, "Error database not ready!");
  ASSERT_TRUE(manager->Open("main"));
  EXPECT_EQ(manager->Open("main").error, "Error database already open!");
  EXPECT_FALSE(manager->Key("00ff"));
  manager->Close();

  manager->databaseFile = std::make_shared<engine::TextAsset>("broken", "this is no database");
  const auto failed = manager->Open("main");
  // The message carries the name given to Open, not the asset name "broken".
  EXPECT_EQ(failed.error, "Error with opening database main !");
  // A failed open leaves no half-open connection behind.
  EXPECT_EQ(manager->Connection(), nullptr);

  manager->databaseFile = nullptr;
  EXPECT_FALSE(manager->Open("main"));
  EXPECT_EQ(log.Count(engine::LogType::Log, "データベースが設定されていません。"), 1);
}

}  // namespace
