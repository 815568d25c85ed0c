// A player's files damaged while the app was not running: the save database cut to nothing, cut
// short, with a broken page, without a table, without some rows or with a row of the wrong type,
// and the stored settings with both generations unreadable. The game starts, keeps or recovers the rest of the
// record (the server's older copy never replaces what survived; after a repair, what was lost
// comes back from the server's copy, which is never written over with less, even when the first
// download after the repair fails), keeps the player's
// account (a repair that lost the identity rows takes them from the stored settings), keeps a
// damaged database aside and saves again in the same run.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/sql/Connection.h"
#include "playerdata/SaveRows.h"
#include "tests/playerdata/StatusServerFixture.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/URL.h"

namespace {

namespace fs = std::filesystem;
using Index = SaveData::tbl_data_int_index;

struct DamagedRootPage {
  int64_t rootpage = 0;
};
HAMSTER_RECORD(DamagedRootPage, rootpage)

void OverwriteBytes(const fs::path& file, std::streamoff at, const std::string& bytes) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RunOnFile(const fs::path& file, const std::string& script) {
  engine::sql::Connection db;
  ASSERT_TRUE(db.Open(file, {.create = false}));
  ASSERT_TRUE(db.ExecuteScript(script).ok);
}

// The hammers the server's copy holds and the phone's newer count.
constexpr int32_t kServerHammers = 2;
constexpr int32_t kLocalHammers = 6;

struct DamageCase {
  const char* what;
  std::function<void(const fs::path& save)> damage;
  bool keptAside;                   // the save database is kept aside and replaced
  int32_t coins;                    // what the record holds after the start
  int32_t hammers;                  // likewise
  int32_t stagesStored;             // normal stages whose stars are still stored
  bool synced = false;              // the local progress reached the server before the damage
  bool firstDownloadFails = false;  // the start after the damage cannot reach the server; the next can
};

// Every stage holds at least the stars it held before.
bool NoStarLost(const std::string& before, const std::string& after) {
  if (after.size() < before.size()) return false;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (after[i] < before[i]) return false;
  return true;
}

class DamagedFiles : public playerdatatest::StatusServerTest {
 protected:
  // A synced player whose local record has moved past the server's copy: the server holds 261
  // coins and 2 hammers, the phone 300 and 6 and two stages of stars (the server too, when synced).
  void Play(bool synced) {
    ASSERT_TRUE(FirstSync());
    save->data.userName = kHomeName;
    save->data.coinNum = 261;
    save->data.hammerPoint = kServerHammers;
    ASSERT_TRUE(save->Save());
    ASSERT_TRUE(Upload());
    save->data.coinNum = 300;
    save->data.hammerPoint = kLocalHammers;
    save->data.stageStars = {3, 2};
    save->StageSave(0, 1, 3);
    save->StageSave(0, 2, 2);
    ASSERT_TRUE(save->Save());
    if (synced) {
      ASSERT_TRUE(Upload());
    }
    device = Global::deviceId;
  }

  std::string ServerStars() {
    const auto account = ServerAccount(device);
    return account ? account->status.value("user_achieve", std::string()) : std::string("(no account)");
  }

  int64_t ServerAccounts() {
    return server.server().database().With([](sqlite3* db) {
      sqlite3_stmt* count = nullptr;
      int64_t accounts = -1;
      if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM user_account", -1, &count, nullptr) == SQLITE_OK &&
          sqlite3_step(count) == SQLITE_ROW)
        accounts = sqlite3_column_int64(count, 0);
      sqlite3_finalize(count);
      return accounts;
    });
  }

  std::vector<fs::path> Aside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(DatabaseFolder()))
      if (entry.path().filename().string().starts_with("save.bytes.damaged-")) found.push_back(entry.path());
    return found;
  }

  int32_t StoredCoins() {
    engine::sql::Connection db;
    EXPECT_TRUE(db.Open(SaveFile(), {.create = false}));
    return db.QueryFirst<Tbl_Data_Int>("SELECT * FROM Tbl_Data_Int WHERE Id = ?", static_cast<int32_t>(Index::coinNum))
        .value.Data;
  }

  int64_t RootPage(const fs::path& file, const char* table) {
    engine::sql::Connection db;
    EXPECT_TRUE(db.Open(file, {.create = false}));
    return db.QueryFirst<DamagedRootPage>("SELECT rootpage FROM sqlite_master WHERE name = ?", table).value.rootpage;
  }

  static constexpr const char* kHomeName = "もちのおうち";
  std::string device;
};

TEST_F(DamagedFiles, TheGameStartsKeepsWhatStillReadsAndSavesAgain) {
  const auto page = [](int64_t number) { return static_cast<std::streamoff>((number - 1) * 4096); };
  const std::vector<DamageCase> cases = {
      {"a zero-length save database", [](const fs::path& save) { fs::resize_file(save, 0); }, true, 261, kServerHammers,
       0},
      {"a save database cut short",
       [&](const fs::path& save) {
         fs::resize_file(save, static_cast<std::uintmax_t>(page(RootPage(save, "Tbl_Data_Int"))));
       },
       true, 261, kServerHammers, 2},
      {"a malformed save database (a broken page of the local scores)",
       [&](const fs::path& save) { OverwriteBytes(save, page(RootPage(save, "Tbl_Score")), std::string(64, '\xee')); },
       true, 300, kLocalHammers, 2},
      {"a save database that lost a table", [](const fs::path& save) { RunOnFile(save, "DROP TABLE Tbl_Stage;"); },
       true, 300, kLocalHammers, 0},
      {"a save database that lost the stars the server also holds",
       [](const fs::path& save) { RunOnFile(save, "DROP TABLE Tbl_Stage;"); }, true, 300, kLocalHammers, 2, true},
      {"a save database that lost its record the server also holds",
       [](const fs::path& save) { fs::resize_file(save, 0); }, true, 300, kLocalHammers, 2, true},
      {"a save database that lost a table and some of its record's rows",
       [](const fs::path& save) { RunOnFile(save, "DELETE FROM Tbl_Data_Int WHERE Id = 58; DROP TABLE Tbl_Score;"); },
       true, 261, kLocalHammers, 2},
      {"a repaired save database whose first download fails",
       [](const fs::path& save) { RunOnFile(save, "DROP TABLE Tbl_Stage;"); }, true, 300, kLocalHammers, 0, false, true},
      {"a row of the wrong type",
       [](const fs::path& save) { RunOnFile(save, "UPDATE Tbl_Data_Int SET Data = 'lots' WHERE Id = 58;"); }, false, 0,
       kLocalHammers, 2},
      {"both stored-settings generations unreadable",
       [](const fs::path&) {
         for (const char* slot : {"prefs.0", "prefs.1"}) {
           const fs::path file = fs::path(engine::Application::persistentDataPath()) / slot;
           if (fs::exists(file)) OverwriteBytes(file, 0, std::string(32, '\x01'));
         }
       },
       false, 300, kLocalHammers, 2},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a phone of its own.
    if (&c == cases.data()) {
      StartDevice();
    } else {
      SwitchDevice(appDir.path() / ("phone-" + std::to_string(&c - cases.data())));
    }
    log.Clear();
    Play(c.synced);
    const int64_t accounts = ServerAccounts();
    const std::string serverStars = ServerStars();
    Options options;
    options.sceneStart = [&] { c.damage(SaveFile()); };
    if (c.firstDownloadFails) {
      options.sceneStart = [&] {
        c.damage(SaveFile());
        Quillmarsh::Json::URL::SetServerHost("127.0.0.1:1");  // nothing listens there
      };
      RestartDevice(options);
      ASSERT_TRUE(StepUntilAnswered([&] { return log.Contains("ロード失敗"); }));
      options = {};
    }
    RestartDevice(options);
    ASSERT_NE(save, nullptr);
    // The start-up's status step (a download after lost settings would come here) has run.
    ASSERT_TRUE(StepUntilAnswered([] { return !MainManager::LoadUserStatusFirst(); }));
    Step(30);

    // The account stays the player's: the start-up's upload and a later one name it, and the
    // server made no other.
    EXPECT_EQ(Global::deviceId, device);
    EXPECT_EQ(save->data.userName, kHomeName);
    ASSERT_TRUE(Upload());
    EXPECT_EQ(ServerAccounts(), accounts);
    EXPECT_TRUE(NoStarLost(serverStars, ServerStars())) << serverStars << " became " << ServerStars();

    EXPECT_EQ(Aside().size(), c.keptAside ? 1u : 0u);
    EXPECT_EQ(save->data.coinNum, c.coins);
    EXPECT_EQ(save->data.hammerPoint, c.hammers);
    EXPECT_EQ(access->GetStageList(0).size(), static_cast<std::size_t>(c.stagesStored));
    engine::sql::Connection check;
    ASSERT_TRUE(check.Open(SaveFile(), {.create = false}));
    EXPECT_TRUE(check.IntegrityCheck().ok);
    check.Close();
    if (c.keptAside) {
      EXPECT_EQ(log.Count(engine::LogType::Error, "it is kept as " + Aside().front().filename().string()), 1);
    }
    // Saves work again in the same run.
    save->data.coinNum += 7;
    ASSERT_TRUE(save->Save());
    EXPECT_EQ(StoredCoins(), c.coins + 7);
  }
}

}  // namespace
