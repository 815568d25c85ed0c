/*
 * Checks how SQLManager places, copies, moves and opens the save, master and previous databases,
 * using real files under a temporary app folder. A typical test prepares the disk, calls Start or
 * Restart with an optional hook that changes a manager's settings, then reads the outcome through
 * the loaded save record, the file system or the log. Files for the earlier location or the
 * installed app must be on disk before that start, because the starts do the moving and importing.
 * Distinct coin counts tell which file was really opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/plugin/MakerPlugin.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/sql/Connection.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "toolkit/device/Utility.h"

namespace filestest {
struct JournalMode {
  std::string journal_mode;
};
HAMSTER_RECORD(JournalMode, journal_mode)
struct SyncLevel {
  int32_t synchronous = 0;
};
HAMSTER_RECORD(SyncLevel, synchronous)
}  // namespace filestest

namespace {

namespace fs = std::filesystem;
using playerdatatest::PlayerDataTest;

void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A save database file that holds one stored coin count (row 58).
void WriteSaveWithCoins(const fs::path& file, int32_t coins) {
  // The shipped asset supplies the tables, so the insert below has a Tbl_Data_Int to write to.
  WriteFile(file, playerdatatest::DatabaseAsset("save")->bytes());
  engine::sql::Connection db;
  // A failed ASSERT leaves only this helper, so the calling test would go on and fail at its coin
  // check.
  ASSERT_TRUE(db.Open(file));
  ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Int VALUES(58, ?)", coins).ok);
}

TEST_F(PlayerDataTest, TheDatabaseFolderReplacesOnlyTheLastComponentFiles) {
  struct Case {
    std::string appFolder, databases;
  };
  // In the second case the folder also has an inner "files" and a trailing slash: the inner one
  // stays, and the last one becomes "DB" despite the slash.
  const Case cases[] = {
      {"/data/user/0/com.example/files", "/data/user/0/com.example/DB"},
      {"/home/p/files/hamster/files/", "/home/p/files/hamster/DB"},
      {"/srv/profiles/app", "/srv/profiles/app"},  // no "files" to replace
  };
  for (const Case& c : cases) {
    engine::Application::SetPersistentDataPath(c.appFolder);
    EXPECT_EQ(SQLManager::DatabaseFolder(), fs::path(c.databases)) << c.appFolder;
  }
}

TEST_F(PlayerDataTest, AFirstStartWritesTheShippedFilesAndOpensTheSaveDatabaseDurably) {
  Start();
  ASSERT_TRUE(saveManager->IsOpen() && masterManager->IsOpen() && previousManager->IsOpen());
  EXPECT_EQ(DatabaseFolder().filename(), "DB");
  EXPECT_TRUE(fs::exists(DatabaseFolder() / "save.bytes"));
  EXPECT_TRUE(fs::exists(DatabaseFolder() / "master.bytes"));
  EXPECT_TRUE(fs::exists(DatabaseFolder() / "previous.bytes"));
  // Asked on the manager's own connection, since SQLite keeps the synchronous level per connection
  // and a second one would report its own. Level 2 is FULL, which syncs the write-ahead log at
  // each commit.
  auto& db = saveManager->db();
  EXPECT_EQ(db.QueryFirst<filestest::JournalMode>("PRAGMA journal_mode").value.journal_mode, "wal");
  EXPECT_EQ(db.QueryFirst<filestest::SyncLevel>("PRAGMA synchronous").value.synchronous, 2);
}

TEST_F(PlayerDataTest, AWorkingCopyIsKeptAcrossStartsUnlessTheManagerOverwritesIt) {
  Start();
  save->data.coinNum = 40;
  ASSERT_TRUE(save->Save());
  Restart();
  EXPECT_EQ(save->data.coinNum, 40);

  Options overwrite;
  // With this flag the shipped file replaces the working copy, so the 40 coins just proven to
  // survive a plain restart are gone.
  overwrite.saveManagerSettings = [](SQLManager& m) { m.overwriteIfExists = true; };
  Restart(overwrite);
  EXPECT_EQ(save->data.coinNum, 0);
  EXPECT_FALSE(fs::exists(DatabaseFolder() / "save.bytes-wal.tmp"));
}

TEST_F(PlayerDataTest, ACopyAtTheEarlierLocationMovesIntoTheDatabaseFolder) {
  const fs::path earlier = fs::path(engine::Application::persistentDataPath()) / "save.bytes";
  WriteSaveWithCoins(earlier, 250);
  Start();
  EXPECT_EQ(save->data.coinNum, 250);
  EXPECT_FALSE(fs::exists(earlier));

  // Under a working name.
  Restart();
  // The name set below has blanks around it while the file has none, so this passes only if the
  // name is trimmed. 333 differs from the 250 already stored, which shows that the named file was
  // loaded.
  const fs::path named = fs::path(engine::Application::persistentDataPath()) / "old_save.db";
  WriteSaveWithCoins(named, 333);
  Options options;
  options.saveManagerSettings = [](SQLManager& m) {
    m.changeWorkingName = true;
    m.workingName = "  old_save.db ";
  };
  Restart(options);
  EXPECT_EQ(save->data.coinNum, 333);
  EXPECT_FALSE(fs::exists(named));
}

TEST_F(PlayerDataTest, AnAppFolderNotNamedFilesKeepsItsDatabaseInPlace) {
  // "profile" is not "files", so DatabaseFolder returns the folder unchanged.
  engine::Application::SetPersistentDataPath((appDir.path() / "profile").string());
  Start();
  save->data.coinNum = 9;
  ASSERT_TRUE(save->Save());
  Restart();  // the earlier location is the working copy itself: it must not be moved away
  EXPECT_EQ(save->data.coinNum, 9);
}

TEST_F(PlayerDataTest, ABlankWorkingNameOrAnUnwritableFolderLeavesTheManagerClosedWithALogLine) {
  Options blank;
  blank.saveManagerSettings = [](SQLManager& m) {
    m.changeWorkingName = true;
    m.workingName = "   ";
  };
  Start(blank);
  EXPECT_FALSE(saveManager->IsOpen());
  EXPECT_EQ(log.Count(engine::LogType::Error, "working name is blank"), 1);

  // A folder stands where the working copy should be written.
  fs::create_directories(SaveFile());
  // No options this time, so the default name applies again and meets the folder created above.
  Restart();
  EXPECT_FALSE(saveManager->IsOpen());
  EXPECT_GE(log.Count(engine::LogType::Error, "Failed to open database at the working path: "), 1);
  EXPECT_FALSE(save->Save());
}

TEST_F(PlayerDataTest, ThePreviousVersionsDatabaseIsImportedOnceAndReadForTheMigration) {
  device::plugin::RegisterMakerPlugin();
  const fs::path installed = fs::path(Utility::GetDatabasesDirectory("hamster.db"));
  // An empty path would leave the writes below without a target.
  ASSERT_FALSE(installed.empty());
  // The asset brings the empty tables, and the script then fills them with the player's rows.
  WriteFile(installed, playerdatatest::DatabaseAsset("previous")->bytes());
  playerdatatest::RunScript(installed, playerdatatest::ReadText("tests/fixtures/previous_install.sql"));

  Options options;
  options.previousManagerSettings = [](SQLManager& m) {
    m.eclipseStorage = true;
    m.eclipseDBName = "hamster.db";
  };
  Start(options);
  ASSERT_TRUE(save->oldUser);
  EXPECT_EQ(save->oldUser->user_name, "ぽてと");
  EXPECT_EQ(save->oldUser->user_current_cash, 1500);
  EXPECT_EQ(save->oldUser->user_current_level, 12);
  ASSERT_EQ(save->oldHamsterList.size(), 11u);
  EXPECT_EQ(save->oldHamsterList[0].hamster_id, 101);
  EXPECT_EQ(save->oldHamsterList[0].hamster_name, "まめ");
  EXPECT_EQ(save->oldHamsterList[9].hamster_name, "");  // never named (NULL)
  ASSERT_EQ(save->oldItemList.size(), 12u);
  EXPECT_EQ(save->oldItemList[0].item_id, 305);
  EXPECT_EQ(save->oldItemList[0].position_y, 1000);

  // Only the first user row counts; the import is not repeated while the working copy exists.
  playerdatatest::RunScript(installed, "DELETE FROM tbl_user_hamster;");
  // The two edits go to different files. Still finding 11 hamsters shows that the installed file
  // was not read again, and the unchanged name shows that the added user is ignored.
  playerdatatest::RunScript(DatabaseFolder() / "previous.bytes",
                            "INSERT INTO tbl_user (user_name, user_current_cash) VALUES ('second', 5);");
  Restart(options);
  EXPECT_EQ(save->oldHamsterList.size(), 11u);
  EXPECT_EQ(save->oldUser->user_name, "ぽてと");
}

TEST_F(PlayerDataTest, WithoutAPreviousVersionThereIsNothingToCarryOver) {
  device::plugin::RegisterMakerPlugin();
  Options options;
  // Same settings as for a real import, but no installed file was written, so the shipped copy is
  // used and oldUser stays unset.
  options.previousManagerSettings = [](SQLManager& m) {
    m.eclipseStorage = true;
    m.eclipseDBName = "hamster.db";
  };
  Start(options);
  EXPECT_TRUE(previousManager->IsOpen());  // the shipped empty tables
  EXPECT_FALSE(save->oldUser);
  EXPECT_TRUE(save->oldHamsterList.empty());
  EXPECT_TRUE(save->oldItemList.empty());
}

}  // namespace
