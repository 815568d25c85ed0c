#include "server/PurchaseRoutes.h"

#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr const char* kSchema = R"sql(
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
)sql";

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

}  // namespace

void PurchaseRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kSchema);
  routes.Add("/Purchase/GetProductList", [&db](const Request&) { return GetProductList(db); });
}

}  // namespace server
