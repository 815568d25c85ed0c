// Mapping a server reply onto a record, and a whole save of 300 rows in one transaction.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/QuietMain.h"
#include "engine/Log.h"
#include "engine/json/JsonMapper.h"
#include "engine/json/Record.h"
#include "engine/sql/Connection.h"
#include "tests/support/TempDir.h"

namespace bench {

struct Prize {
  int32_t id = 0;
  int32_t gacca_id = 0;
  int32_t piece_id = 0;
  int32_t piece_weight = 0;
  std::string name;
  int32_t weight = 0;
  int32_t e_cat = 0;
  int32_t e_id = 0;
  int32_t e_vol = 0;
  int32_t rare = 0;
};
HAMSTER_RECORD(Prize, id, gacca_id, piece_id, piece_weight, name, weight, e_cat, e_id, e_vol, rare)

struct PrizeList {
  std::vector<Prize> gacca_list;
};
HAMSTER_RECORD(PrizeList, gacca_list)

struct Row {
  int32_t Id = 0;
  int32_t Data = 0;
};
HAMSTER_RECORD(Row, Id, Data)

// A prize-table reply of about 2 KB, as the gacha's list arrives.
std::string PrizeReply() {
  std::string text = "{\"gacca_list\":[";
  // The size is checked before a row is added, so the last row may pass the limit: 15 rows come to
  // 1876 bytes, a sixteenth is added, and the closing brackets bring the text to 2004.
  for (int i = 0; text.size() < 1900; ++i) {
    if (i) text += ',';
    text += "{\"id\":" + std::to_string(i + 1) + ",\"gacca_id\":1,\"piece_id\":" + std::to_string(i % 7) +
            ",\"piece_weight\":10,\"name\":\"Capsule " + std::to_string(i) +
            "\",\"weight\":25,\"e_cat\":41,\"e_id\":" + std::to_string(i % 52 + 1) + ",\"e_vol\":1,\"rare\":0}";
  }
  return text + "]}";
}

void BM_MapTwoKilobyteReply(benchmark::State& state) {
  const std::string reply = PrizeReply();
  for (auto _ : state) {
    auto result = engine::json::FromJson<PrizeList>(reply);
    // Using the mapped rows' address keeps the compiler from dropping the mapping as unused work.
    benchmark::DoNotOptimize(result.value.gacca_list.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_MapTwoKilobyteReply);

void BM_SaveThreeHundredRows(benchmark::State& state) {
  // Declared before db, so the connection is destroyed first, while the directory object still
  // exists.
  testsupport::TempDir dir;
  engine::sql::Connection db;
  db.Open(dir.path() / "save.db");
  db.SetJournalMode(engine::sql::JournalMode::Wal);
  // Argument 1 selects FULL, where SQLite syncs the write-ahead log at every commit; 0 selects
  // NORMAL, which leaves syncing to checkpoints.
  db.SetSynchronous(state.range(0) ? engine::sql::Synchronous::Full : engine::sql::Synchronous::Normal);
  db.ExecuteScript("CREATE TABLE Tbl_Data_Int (Id INTEGER PRIMARY KEY, Data INTEGER)");
  int32_t generation = 0;
  for (auto _ : state) {
    ++generation;
    db.Begin();
    for (int32_t id = 0; id < 300; ++id) {
      // The first round inserts the rows and later rounds take the conflict branch. Adding
      // generation makes every update a real change: id 5 holds 6 after round one and 7 after
      // round two.
      db.Execute("INSERT INTO Tbl_Data_Int (Id, Data) VALUES (?, ?) ON CONFLICT(Id) DO UPDATE SET Data = excluded.Data",
                 id, id + generation);
    }
    db.Commit();
  }
  state.SetLabel(state.range(0) ? "synchronous=FULL" : "synchronous=NORMAL");
}
BENCHMARK(BM_SaveThreeHundredRows)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace bench

HAMSTER_QUIET_BENCHMARK_MAIN()
