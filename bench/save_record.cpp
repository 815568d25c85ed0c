// A full save and a full load of the save record on real files (WAL, synchronous=FULL), beside a
// baseline that upserts the same 90 + 19 rows with raw prepared statements in one transaction on
// an identical file. The save should cost at most 1.2 times the baseline.
// links: game_playerdata
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "playerdata/DBManagerBasic.h"
#include "playerdata/SaveData.h"
#include "playerdata/SaveDataRows.h"
#include "tests/support/TempDir.h"

namespace {

// The start objects of the save database on a fresh app data folder.
class SaveRecordRun {
 public:
  SaveRecordRun() {
    engine::Log::SetEcho(false);
    engine::World::Reset();
    engine::Application::SetPersistentDataPath((dir_.path() / "files").string());
    asset_ = engine::Assets::Load<engine::TextAsset>("db/save");
    engine::SceneManager::Register("Start", [this] {
      auto* holder = engine::GameObject::Create("DBManagerBasic");
      holder->AddComponent<DBManagerBasic>();
      auto* manager = holder->AddComponent<SQLManager>();
      manager->databaseFile = asset_;
      manager->durable = true;
      auto* access = engine::GameObject::Create("ORMAccess")->AddComponent<ORMAccess>();
      access->dbManager = manager;
      save_ = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
      save_->oRMAccess = access;
    });
    engine::SceneManager::LoadScene("Start");
    engine::World::Current().Step(1.0f / 60);
  }
  ~SaveRecordRun() { engine::World::Reset(); }

  SaveData* save() const { return save_; }
  bool ok() const { return asset_ && save_ && save_->SaveDatabase(); }
  const std::shared_ptr<engine::TextAsset>& asset() const { return asset_; }
  std::filesystem::path folder() const { return dir_.path(); }

 private:
  testsupport::TempDir dir_;
  std::shared_ptr<engine::TextAsset> asset_;
  SaveData* save_ = nullptr;
};

void BM_SaveRecordFullSave(benchmark::State& state) {
  SaveRecordRun run;
  if (!run.ok()) return state.SkipWithError("no save database (build data_db)");
  run.save()->Save();  // the first save inserts the rows; every later one updates them
  int32_t generation = 0;
  for (auto _ : state) {
    run.save()->data.coinNum = ++generation;
    if (!run.save()->Save()) return state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveRecordFullSave)->Unit(benchmark::kMicrosecond);

void BM_SaveRecordFullLoad(benchmark::State& state) {
  SaveRecordRun run;
  if (!run.ok()) return state.SkipWithError("no save database (build data_db)");
  run.save()->data.userName = "ぽてと";
  run.save()->Save();
  for (auto _ : state) {
    if (!run.save()->Load()) return state.SkipWithError("the load failed");
    benchmark::DoNotOptimize(run.save()->data.coinNum);
  }
}
BENCHMARK(BM_SaveRecordFullLoad)->Unit(benchmark::kMicrosecond);

// The same rows upserted with two raw prepared statements, bound and stepped by hand.
void BM_RawUpsertBaseline(benchmark::State& state) {
  SaveRecordRun run;  // for the shipped file and a temporary folder
  if (!run.ok()) return state.SkipWithError("no save database (build data_db)");
  const auto file = run.folder() / "baseline.bytes";
  std::ofstream(file, std::ios::binary) << run.asset()->bytes();
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
  sqlite3_stmt* intRow = nullptr;
  sqlite3_stmt* strRow = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Tbl_Data_Int VALUES(?, ?) ON CONFLICT(Id) DO UPDATE SET Data = excluded.Data", -1,
                     &intRow, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO Tbl_Data_Str VALUES(?, ?) ON CONFLICT(Id) DO UPDATE SET Data = excluded.Data", -1,
                     &strRow, nullptr);
  SaveData::Data data = run.save()->data;
  int32_t generation = 0;
  for (auto _ : state) {
    data.coinNum = ++generation;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int32_t id = 0; id < playerdata::kIntRowCount; ++id) {
      sqlite3_bind_int(intRow, 1, id);
      sqlite3_bind_int(intRow, 2, playerdata::IntRowValue(data, id));
      sqlite3_step(intRow);
      sqlite3_reset(intRow);
    }
    for (int32_t id = 0; id < playerdata::kStrRowCount; ++id) {
      const auto text = playerdata::StrRowValue(data, id, generation);
      sqlite3_bind_int(strRow, 1, id);
      if (text) {
        sqlite3_bind_text(strRow, 2, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(strRow, 2);
      }
      sqlite3_step(strRow);
      sqlite3_reset(strRow);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return state.SkipWithError("commit");
  }
  sqlite3_finalize(intRow);
  sqlite3_finalize(strRow);
  sqlite3_close(db);
}
BENCHMARK(BM_RawUpsertBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
