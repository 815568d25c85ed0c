/*
 * Serves two product lists out of SQLite tables that are created and seeded when the routes are
 * added. Both handlers read their table anew on each request, so a changed row shows in the next
 * reply. GetMstProduct first turns the request's two category fields into a list of numbers
 * through Categories and keeps the rows that match it. The two report a failed query differently:
 * one inside a normal JSON reply, the other by its HTTP status.
 */
#include "server/PurchaseRoutes.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// Runs at each start, so it has to be repeatable. INSERT OR IGNORE skips a seed row whose key is
// already there: a price edited in the database survives a restart, while a deleted seed row comes
// back at the next one. Changing a seed value here therefore does not reach a database that
// already holds that row.
constexpr const char* kPurchaseSchema = R"sql(
CREATE TABLE IF NOT EXISTS purchase_product (
  id INTEGER PRIMARY KEY,
  product_id TEXT NOT NULL UNIQUE,
  product_type INTEGER NOT NULL DEFAULT 0
);
INSERT OR IGNORE INTO purchase_product (id, product_id, product_type) VALUES
  (1, 'diamond1', 0), (2, 'diamond2', 0), (3, 'diamond3', 0), (4, 'diamond4', 0), (5, 'diamond5', 0),
  (6, 'diamond6', 0), (7, 'lifepoint', 0), (8, 'stageunlock', 0), (9, 'continueticket', 0),
  (10, 'eventcontinueticket', 0), (11, 'starterpack', 1), (12, 'cat22', 1), (13, 'd_sale', 0),
  (14, 'monthly_login_bonus', 0);
CREATE TABLE IF NOT EXISTS mst_product (
  id INTEGER PRIMARY KEY,
  category_id INTEGER NOT NULL,
  product_id TEXT NOT NULL,
  product_type INTEGER NOT NULL DEFAULT 0,
  need_ver INTEGER NOT NULL DEFAULT 0,
  name TEXT NOT NULL,
  sprite_name TEXT NOT NULL,
  volume INTEGER NOT NULL CHECK (volume >= 0),
  price_jp INTEGER NOT NULL CHECK (price_jp >= 0),
  price TEXT NOT NULL,
  description_jp TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  delete_flg INTEGER NOT NULL DEFAULT 0
);
INSERT OR IGNORE INTO mst_product
  (id, category_id, product_id, product_type, need_ver, name, sprite_name, volume, price_jp, price, description_jp,
   description, delete_flg)
VALUES
  (101, 1, 'diamond1', 0, 0, 'Diamond x10', 'diamond_1', 10, 120, '0.99', '', '', 0),
  (102, 1, 'diamond2', 0, 0, 'Diamond x55', 'diamond_2', 55, 600, '4.99', '5個おまけ', '5 bonus diamonds', 0),
  (103, 1, 'diamond3', 0, 0, 'Diamond x120', 'diamond_3', 120, 1200, '9.99', '20個おまけ', '20 bonus diamonds', 0),
  (104, 1, 'diamond4', 0, 0, 'Diamond x250', 'diamond_4', 250, 2400, '19.99', '50個おまけ', '50 bonus diamonds', 0),
  (105, 1, 'diamond5', 0, 0, 'Diamond x650', 'diamond_5', 650, 6000, '49.99', '150個おまけ', '150 bonus diamonds', 0),
  (106, 1, 'diamond6', 0, 0, 'Diamond x1400', 'diamond_6', 1400, 12000, '99.99', '400個おまけ', '400 bonus diamonds', 0),
  (401, 4, 'monthly_login_bonus', 0, 0, 'Monthly Pass', 'monthly_pass', 10, 610, '4.99',
   '購入時ダイヤ10個＋30日間毎日ログインボーナスにダイヤ1個', '10 diamonds now and 1 more with each daily bonus for 30 days', 0),
  (501, 5, 'd_sale', 0, 0, 'Diamond Sale', 'diamond_sale', 13, 240, '1.99', '今だけのお得なダイヤ', 'A limited diamond offer', 0);
)sql";

// A failed query still answers with status 200: "error" then carries a text and the list stays
// empty, so a client has to look at "error" rather than the status.
Reply GetProductList(ServerDatabase& db) {
  nlohmann::json list = nlohmann::json::array();
  const bool read = db.With([&](sqlite3* handle) {
    SqlStatement rows(handle, "SELECT id, product_id, product_type FROM purchase_product ORDER BY id");
    if (!rows) return false;
    while (rows.Step()) {
      list.push_back({{"id", rows.Integer(0)}, {"productId", rows.Text(1)}, {"productType", rows.Integer(2)}});
    }
    return true;
  });
  return Reply::Json({{"eof", true},
                      {"error", read ? "" : "the product list is not available"},
                      {"serverDateTime", ServerTime::NowText()},
                      {"productList", list}});
}

// The categories asked for: categoryId, then each number of addedCategoryId ("4,5"); texts that
// are no whole number are left out.
std::vector<int64_t> Categories(const Request& request) {
  std::vector<int64_t> categories;
  // Both fields become one comma list, so a single loop parses them: "1" and "4,5" give "1,4,5". A
  // missing field leaves an empty part, which is dropped below.
  std::string list = request.FieldOr("categoryId", "") + "," + request.FieldOr("addedCategoryId", "");
  size_t start = 0;
  // The bound is <= so that the part after the last comma is read too. For "1,4,5" (size 5) start
  // goes 0, 2, 4 and then 6, which ends the loop.
  while (start <= list.size()) {
    // find gives npos when no comma is left; min turns that into the end of the text, which also
    // keeps comma + 1 from wrapping round to 0.
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string part = list.substr(start, comma - start);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops quietly at the first character it can't use, so the end is compared too:
    // "4x" is refused although a 4 was read. A leading space or a number too big for int64_t fails
    // as well.
    if (!part.empty() && error == std::errc() && end == part.data() + part.size()) categories.push_back(value);
    start = comma + 1;
  }
  return categories;
}

// No usable category gives an empty list with status 200, not an error. Rows with delete_flg set
// are sent along with their flag, not filtered out here.
Reply GetMstProduct(ServerDatabase& db, const Request& request) {
  const std::vector<int64_t> categories = Categories(request);
  nlohmann::json list = nlohmann::json::array();
  const bool read = db.With([&](sqlite3* handle) {
    // The Integer and Text calls below address the columns by their position in this SELECT, so a
    // column added or moved here shifts those numbers too.
    SqlStatement rows(handle,
                      "SELECT id, category_id, product_id, product_type, need_ver, name, sprite_name, volume, price_jp, "
                      "price, description_jp, description, delete_flg FROM mst_product ORDER BY category_id, id");
    if (!rows) return false;
    while (rows.Step()) {
      // Tests membership alone, so a category asked for twice still sends its rows once, and the
      // order stays that of the query, not of the request.
      if (std::find(categories.begin(), categories.end(), rows.Integer(1)) == categories.end()) continue;
      // The sale window and "weekday" are constants, the same for each row; the table has no
      // columns for them. Column 1, the category, serves the filter and is not sent.
      list.push_back({{"id", rows.Integer(0)},
                      {"productId", rows.Text(2)},
                      {"productType", rows.Integer(3)},
                      {"weekday", 0},
                      {"dayStart", "2019-01-01 00:00:00"},
                      {"dayEnd", "2099-12-31 23:59:59"},
                      {"start", "2019-01-01 00:00:00"},
                      {"end", "2099-12-31 23:59:59"},
                      {"needVer", rows.Integer(4)},
                      {"name", rows.Text(5)},
                      {"spriteName", rows.Text(6)},
                      {"volume", rows.Integer(7)},
                      {"priceJp", rows.Integer(8)},
                      {"price", rows.Text(9)},
                      {"descriptionJp", rows.Text(10)},
                      {"description", rows.Text(11)},
                      {"deleteFlg", rows.Integer(12)}});
    }
    return true;
  });
  if (!read) return Reply::Text("the store catalogue is not available", "text/plain; charset=utf-8", 503);
  return Reply::Json({{"mstProduct", list}, {"nowTime", ServerTime::NowText()}});
}

}  // namespace

void PurchaseRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  // The tables must exist before a request can reach the handlers. These keep a reference to db,
  // so it has to outlive the route table.
  db.Exec(kPurchaseSchema);
  routes.Add("/Purchase/GetProductList", [&db](const Request&) { return GetProductList(db); });
  routes.Add("/Purchase/GetMstProduct", [&db](const Request& request) { return GetMstProduct(db, request); });
}

}  // namespace server
