/*
 * Serves two ad placement tables as JSON, each read afresh from the database on every request.
 * Registration creates and seeds the tables first, then adds one handler per table. Each handler
 * runs its query inside the database's With callback, collects the rows in id order and answers
 * 503 if that callback reports failure.
 */
#include "server/AdRoutes.h"

#include <string>

#include "server/SqlStatement.h"

namespace server {
namespace {

// Runs at each registration, so it has to be repeatable: existing tables are kept and a seed row
// whose id is already present is skipped. Edited rows therefore survive a restart, a deleted seed
// row comes back, and changing a seed value here does not alter a database that already holds that
// id. Columns an INSERT leaves out take their defaults, 0 or an empty string.
constexpr const char* kAdSchema = R"sql(
CREATE TABLE IF NOT EXISTS ad_table (
  id INTEGER PRIMARY KEY,
  active INTEGER NOT NULL DEFAULT 0,
  state01 INTEGER NOT NULL DEFAULT 0, state02 INTEGER NOT NULL DEFAULT 0, state03 INTEGER NOT NULL DEFAULT 0,
  state04 INTEGER NOT NULL DEFAULT 0, state05 INTEGER NOT NULL DEFAULT 0, state06 INTEGER NOT NULL DEFAULT 0,
  state07 INTEGER NOT NULL DEFAULT 0, state08 INTEGER NOT NULL DEFAULT 0, state09 INTEGER NOT NULL DEFAULT 0,
  state10 INTEGER NOT NULL DEFAULT 0,
  string01 TEXT NOT NULL DEFAULT '', string02 TEXT NOT NULL DEFAULT '', string03 TEXT NOT NULL DEFAULT '',
  string04 TEXT NOT NULL DEFAULT '', string05 TEXT NOT NULL DEFAULT ''
);
INSERT OR IGNORE INTO ad_table (id, active, state01, state02, state07, string01, string02, string03, string04) VALUES
  (1, 1, 100, 0, 0, '', '', '', ''),
  (1001, 1, 100, 0, 0, '', '', '', ''),
  (2, 1, 100, 0, 0, '', '', '', ''),
  (3, 1, 0, 100, 0, 'market://details?id=com.quillmarsh.burrowbell&referrer=utm_source%3D1', 'ハムスター新作', 'はい', 'いいえ'),
  (1003, 1, 0, 100, 0, 'market://details?id=com.quillmarsh.burrowbell&referrer=utm_source%3D1', 'New Hamster', 'Yes', 'No'),
  (2003, 1, 0, 100, 0, 'market://details?id=com.quillmarsh.burrowbell&referrer=utm_source%3D1', '倉鼠新作', '是', '否'),
  (8, 1, 80, 0, 20, 'market://details?id=com.quillmarsh.whiskerlane&referrer=utm_source%3D3', '', '', ''),
  (1008, 1, 100, 0, 0, 'market://details?id=com.quillmarsh.whiskerlane&referrer=utm_source%3D3', '', '', ''),
  (15, 1, 30, 0, 0, '', '', '', ''),
  (20, 1, 100, 0, 0, '', '', '', ''),
  (23, 1, 100, 0, 0, '', '', '', ''),
  (24, 1, 100, 0, 0, '', '', '', ''),
  (27, 1, 0, 0, 0, 'market://details?id=com.quillmarsh.whiskerlane&referrer=utm_source%3D3', '', '', '');
INSERT OR IGNORE INTO ad_table (id, active, state04, string01) VALUES
  (30, 1, 100, 'https://www.quillmarsh.example/burrowbell/');
CREATE TABLE IF NOT EXISTS new_ad_list (
  id INTEGER PRIMARY KEY,
  spot INTEGER NOT NULL,
  type INTEGER NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  percent INTEGER NOT NULL
);
INSERT OR IGNORE INTO new_ad_list (id, spot, type, active, percent) VALUES
  (1, 0, 0, 1, 100),
  (2, 1, 0, 1, 100),
  (3, 2, 0, 1, 100);
)sql";

// The list is filled by reference inside the callback, and the returned flag only tells whether
// the query could be used. An empty table is therefore a normal reply with an empty list, not a
// 503.
Reply LoadAdTable(ServerDatabase& db) {
  nlohmann::json list = nlohmann::json::array();
  const bool read = db.With([&](sqlite3* handle) {
    SqlStatement rows(handle,
                      "SELECT id, active, state01, state02, state03, state04, state05, state06, state07, state08, "
                      "state09, state10, string01, string02, string03, string04, string05 FROM ad_table ORDER BY id");
    if (!rows) return false;
    while (rows.Step()) {
      nlohmann::json row = {{"id", rows.Integer(0)}, {"active", rows.Integer(1)}};
      // Result columns count from 0 in SELECT order: id, active, then state01 at column 2, so
      // state k sits at 1 + k. The key is padded to two digits, "state09" and then "state10".
      for (int k = 1; k <= 10; ++k) row[(k < 10 ? "state0" : "state") + std::to_string(k)] = rows.Integer(1 + k);
      // The strings follow state10 at column 11, so string01 is column 12. Adding or moving a
      // selected column means changing these offsets too.
      for (int k = 1; k <= 5; ++k) row["string0" + std::to_string(k)] = rows.Text(11 + k);
      list.push_back(std::move(row));
    }
    return true;
  });
  if (!read) return Reply::Text("the ad table is not available", "text/plain; charset=utf-8", 503);
  return Reply::Json({{"list", list}, {"status", true}, {"eof", true}});
}

Reply GetAdList(ServerDatabase& db) {
  nlohmann::json list = nlohmann::json::array();
  const bool read = db.With([&](sqlite3* handle) {
    SqlStatement rows(handle, "SELECT id, spot, type, active, percent FROM new_ad_list ORDER BY id");
    if (!rows) return false;
    while (rows.Step()) {
      // Here active is sent as a JSON boolean, whereas the older table sends the stored integer.
      list.push_back({{"id", rows.Integer(0)},
                      {"spot", rows.Integer(1)},
                      {"type", rows.Integer(2)},
                      {"active", rows.Integer(3) != 0},
                      {"percent", rows.Integer(4)}});
    }
    return true;
  });
  if (!read) return Reply::Text("the placement list is not available", "text/plain; charset=utf-8", 503);
  return Reply::Json({{"adList", list}});
}

}  // namespace

// The tables must exist before a handler queries them, so the schema runs first. The handlers keep
// a reference to the database, which must outlive the routes.
void AdRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kAdSchema);
  routes.Add("/ad/loadAdTable", [&db](const Request&) { return LoadAdTable(db); });
  routes.Add("/NewAd/GetAdList", [&db](const Request&) { return GetAdList(db); });
}

}  // namespace server
