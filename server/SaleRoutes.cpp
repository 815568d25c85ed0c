/*
 * Stores sale campaigns as whole JSON records and hands them out with the two times the reply
 * needs. Add creates the tables and seeds the default campaigns once per database, guarded by a
 * marker row. Store replaces the full set inside a savepoint and serves both that seeding and
 * ReplaceCampaigns. LoadMstSale reads the table on each request, so a replacement shows in the
 * next reply.
 */
#include "server/SaleRoutes.h"

#include <sqlite3.h>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"
#include "server/UserAccounts.h"

namespace server {
namespace {

// Each campaign is kept whole as the JSON record the game reads.
constexpr const char* kSaleSchema = R"sql(
CREATE TABLE IF NOT EXISTS sale_campaign (id INTEGER PRIMARY KEY, record TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sale_campaign_seeded (seeded INTEGER PRIMARY KEY);
)sql";

// The parameters pair each condition with its number (c1, n1, c2, n2), while the record lists the
// conditions first; mind the order when adding a campaign. The id doubles as "sales_img".
nlohmann::json SaleCampaign(int id, int scene, const char* product, const char* items, int before, int after, int c1,
                            int n1, int c2, int n2, int c3, int n3, int loop, int forcing, int needVer, int saleTime,
                            const char* titleJp, const char* titleEn, const char* end) {
  return {{"id", id},
          {"active_flag", 1},
          {"scene", scene},
          {"sales_img", id},
          {"product_id", product},
          {"item_info", items},
          {"before", before},
          {"after", after},
          {"conditions_1", c1},
          {"conditions_2", c2},
          {"conditions_3", c3},
          {"conditions_1_num", n1},
          {"conditions_2_num", n2},
          {"conditions_3_num", n3},
          {"loop", loop},
          {"forcing", forcing},
          {"need_ver", needVer},
          {"sale_time", saleTime},
          {"title_jp", titleJp},
          {"title_en", titleEn},
          {"start_time", "2026-01-01 00:00:00"},
          {"end_time", end}};
}

// The campaigns a fresh server offers.
nlohmann::json DefaultCampaigns() {
  // The sale time is given in seconds: 86400 for the 24 hours of the first campaign, 43200 for the
  // 12 hours of the second.
  return nlohmann::json::array({
      // Welcome pack on the day of registration for players who never bought, for 24 hours; it waits
      // behind its button, so a new player's first screens stay free.
      SaleCampaign(1, 0, "", "11_0_5,12_0_5,1_0_1000", 300, 200, 1, 0, 6, 0, 0, 0, 0, 0, 300, 86400,
                   "はじめまして記念パック", "Welcome Pack", "2030-12-31 23:59:59"),
      // Every week from the third day on the map: bombs and crosses for 12 hours.
      SaleCampaign(2, 2, "", "15_0_3,16_0_3", 150, 100, 1, 3, 5, 5, 0, 0, 7, 0, 300, 43200, "週末お助けセット",
                   "Weekly Helper Set", "2030-12-31 23:59:59"),
      // In the cage after five days of play: the item pack of the store with a bed.
      SaleCampaign(3, 1, "starterpack", "42_5_0,1_0_3000", 500, 240, 2, 5, 4, 5, 0, 0, 0, 1, 304, 0,
                   "ふかふかベッドパック", "Cosy Bed Pack", "2030-12-31 23:59:59"),
      // For the next version of the game.
      SaleCampaign(4, 0, "", "21_0_30", 60, 30, 2, 1, 0, 0, 0, 0, 0, 0, 305, 3600, "", "", "2030-12-31 23:59:59"),
  });
}

// All or nothing: the old rows are deleted first, so a return without Release relies on the
// savepoint to bring them back. An empty array is valid and leaves no campaigns.
bool Store(sqlite3* handle, const nlohmann::json& campaigns) {
  if (!campaigns.is_array()) return false;
  SqlSavepoint part(handle);
  if (!part) return false;
  SqlStatement clear(handle, "DELETE FROM sale_campaign");
  bool stored = clear.Run();
  for (const nlohmann::json& campaign : campaigns) {
    if (!stored) break;
    // The id becomes the row's key, so it must be a whole number; "1" as a text or 1.0 fails the
    // whole set. An element that is no object has no "id" to find and fails the same way.
    const auto id = campaign.find("id");
    if (id == campaign.end() || !id->is_number_integer()) {
      stored = false;
      break;
    }
    SqlStatement insert(handle, "INSERT INTO sale_campaign (id, record) VALUES (?, ?)");
    // Two campaigns with the same id break the primary key, so the second insert fails and with it
    // the set.
    stored = insert.Bind(1, id->get<int64_t>()).Bind(2, campaign.dump()).Run();
  }
  // Release is reached when each insert worked; a failed set skips it.
  return stored && part.Release();
}

Reply LoadMstSale(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  // Stands for the account's creation time when device_id is missing or has no account, so an
  // unknown device looks as if it had registered just now.
  std::string insertTime = ServerTime::NowText();
  nlohmann::json list = nlohmann::json::array();
  db.With([&](sqlite3* handle) {
    if (!device.empty()) {
      SqlStatement account(handle, "SELECT created_at FROM user_account WHERE device_id = ?");
      if (account.Bind(1, device).Step()) insertTime = account.Text(0);
    }
    SqlStatement rows(handle, "SELECT record FROM sale_campaign ORDER BY id");
    while (rows.Step()) {
      // Parsing without exceptions yields a discarded value for broken text. That is no object, so
      // one bad record is left out and the others still go through.
      nlohmann::json record = nlohmann::json::parse(rows.Text(0), nullptr, false);
      if (record.is_object()) list.push_back(std::move(record));
    }
    return true;
  });
  return Reply::Json({{"eof", true},
                      {"error", ""},
                      {"mstSaleList", list},
                      {"insertTime", insertTime},
                      {"nowTime", ServerTime::NowText()}});
}

}  // namespace

void SaleRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kSaleSchema);
  db.With([](sqlite3* handle) {
    // The marker is a table of its own because an empty sale_campaign can't tell a fresh database
    // from one whose campaigns were removed on purpose.
    SqlStatement seeded(handle, "INSERT OR IGNORE INTO sale_campaign_seeded (seeded) VALUES (1)");
    // OR IGNORE succeeds on a repeated start too, but then changes 0 rows; a count of 1 means the
    // marker is new. The count must be read before another statement writes on this handle.
    if (seeded.Run() && sqlite3_changes(handle) == 1) Store(handle, DefaultCampaigns());
    return true;
  });
  routes.Add("/user/loadMstSale2", [&db](const Request& request) { return LoadMstSale(db, request); });
}

// Returns what Store reports, and leaves the seed marker alone.
bool SaleRoutes::ReplaceCampaigns(ServerDatabase& db, const nlohmann::json& campaigns) {
  return db.With([&](sqlite3* handle) { return Store(handle, campaigns); });
}

}  // namespace server
