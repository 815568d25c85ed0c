/*
 * Serves the shop and settings lists from one table, which the schema text fills with its first
 * values. Add runs that text and adds the route; on a request, LoadProductInfo calls ReadList once
 * per list, and ReadList turns each row into a JSON object, with Column choosing the type of each
 * value. The request's fields are not read, so the answer does not depend on the caller. It is
 * built from the table each time, so a changed row shows in the next reply.
 */
#include "server/ProductInfoRoutes.h"

#include <sqlite3.h>

#include <string>

namespace server {
namespace {

// Entries of "others" by id: 107 item pack, 108 ad stage, 109 event button, 110 weekly and battle
// events, 111 difficult stages, 112 visits, 118/147/148 rewarded videos (lives, stamina, sick
// hamsters), 122 support mail, 123 stamina interval, 124 stamina refill, 125 stroke coins, 130
// gacha button, 132 banners, 133 play-lock price, 134/135 free play and free training, 136
// breeding times, 137 dress-up level, 138 dress slot, 139 stamina per stroke, 140 login bonus,
// 141 moods and medicine, 142 race, 143-146 item prices, 149 collection gacha wait, 151 first-
// purchase sale, 152 coin video, 155 cage promotion button, 156 title promotion.
constexpr const char* kProductInfoSchema = R"sql(
CREATE TABLE IF NOT EXISTS product_info_entry (
  list TEXT NOT NULL,
  position INTEGER NOT NULL,
  id, productId, name, spriteName, volume, priceJp, price, descriptionJp, description, deleteFlg, categoryId,
  PRIMARY KEY (list, position)
);
INSERT OR IGNORE INTO product_info_entry
  (list, position, id, productId, name, spriteName, volume, priceJp, price, descriptionJp, description, deleteFlg, categoryId)
VALUES
  ('product', 0, 1, 'diamond1', 'Diamond x10', 'diamond_1', 10, 120, '0.99', 'ダイヤ10個', '10 diamonds', 0, 1),
  ('product', 1, 2, 'diamond2', 'Diamond x55', 'diamond_2', 55, 600, '4.99', 'ダイヤ55個', '55 diamonds', 0, 1),
  ('product', 2, 3, 'diamond3', 'Diamond x120', 'diamond_3', 120, 1200, '9.99', 'ダイヤ120個', '120 diamonds', 0, 1),
  ('product', 3, 4, 'diamond4', 'Diamond x250', 'diamond_4', 250, 2400, '19.99', 'ダイヤ250個', '250 diamonds', 0, 1),
  ('product', 4, 5, 'diamond5', 'Diamond x650', 'diamond_5', 650, 6000, '49.99', 'ダイヤ650個', '650 diamonds', 0, 1),
  ('product', 5, 6, 'diamond6', 'Diamond x1400', 'diamond_6', 1400, 12000, '99.99', 'ダイヤ1400個', '1400 diamonds', 0, 1),
  ('product', 6, 7, 'd_sale', 'Diamond x13 (limited)', 'diamond_sale', 13, 120, '0.99', '今だけ！ダイヤ13個', 'Now only! 13 diamonds', 0, 1),
  ('product', 7, 8, 'monthly_login_bonus', 'Monthly pass', 'monthly_pass', 10, 370, '2.99', 'ダイヤ10個＋30日間ログインボーナスのダイヤ+1', '10 diamonds, and +1 diamond on login-bonus diamond days for 30 days', 0, 1),
  ('others', 0, 107, '', 'ItemPack', '', 1, 240, '1.99', '[s]￥540[/s][-]→[8BFF6EFF]￥240', '[s]＄4.49[/s][-]→[8BFF6EFF]＄1.99', 0, 2),
  ('others', 1, 108, '', 'AdDispStage', '', 10, 0, '', '', '', 0, 2),
  ('others', 2, 109, '', 'EventButton', '', 0, 0, '', '', '', 0, 2),
  ('others', 3, 110, '', 'WeeklyBattleEvent', '', 0, 0, '', '', '', 0, 2),
  ('others', 4, 111, '', 'DifficultStage', '', 0, 0, '', '', '', 0, 2),
  ('others', 5, 112, '', 'Visit', '', 0, 0, '', '', '', 0, 2),
  ('others', 6, 118, '', 'VideoLife', '', 1, 3, '', '1', '', 0, 2),
  ('others', 7, 122, '', 'Contact', '', 0, 0, '', 'support@quillmarsh.example', '', 0, 2),
  ('others', 8, 123, '', 'StaminaTime', '', 0, 180, '', '', '', 0, 2),
  ('others', 9, 124, '', 'RecoveryStamina', '', 0, 8, '', '', '', 0, 2),
  ('others', 10, 125, '', 'StrokeCoin', '', 1, 0, '', '', '', 0, 2),
  ('others', 11, 130, '', 'GachaButton', '', 0, 0, '', '', '', 0, 2),
  ('others', 12, 132, '', 'Banner', '', 0, 0, '0', '0', '', 0, 2),
  ('others', 13, 133, '', 'StageUnlock', '', 10, 0, '', '', '', 0, 2),
  ('others', 14, 134, '', 'FreeStage', '', 30, 3600, '0', '0', '', 0, 2),
  ('others', 15, 135, '', 'FreeStroke', '', 30, 120, '0', '0', '', 0, 2),
  ('others', 16, 136, '', 'MixTime', '', 0, 0, '1', '8_100&4_50&2_20&1_10', '', 0, 2),
  ('others', 17, 137, '', 'DressUpUnlockLevel', '', 10, 0, '', '', '', 0, 2),
  ('others', 18, 138, '', 'DressCapacity', '', 10, 0, '', '', '', 0, 2),
  ('others', 19, 139, '', 'StaminaPlusSec', '', 1, 0, '', '', '', 0, 2),
  ('others', 20, 140, '', 'LoginBonus', '', 0, 0, '',
   '1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_100_ _ &1_300_+200_+200', '', 0, 2),
  ('others', 21, 141, '', 'Feeling', '600', 3600, 432000, '1_1', '3', '0', 0, 2),
  ('others', 22, 142, '', 'Race', '', 3, 304, '15&8&3&1', '30&16&6&1', '45&24&9&1', 0, 2),
  ('others', 23, 143, '', 'HeartPrice', '', 10, 0, '', '', '', 0, 2),
  ('others', 24, 144, '', 'HammerPrice', '', 8, 0, '', '', '', 0, 2),
  ('others', 25, 145, '', 'ShufflePrice', '', 5, 0, '', '', '', 0, 2),
  ('others', 26, 146, '', 'ContinuePrice', '', 10, 0, '', '', '', 0, 2),
  ('others', 27, 147, '10', 'VideoStamina', '', 1, 3, '', '1', '', 0, 2),
  ('others', 28, 148, '', 'VideoDisease', '', 1, 3, '', '1', '', 0, 2),
  ('others', 29, 149, '', 'CollectionGachaTime', '', 0, 0, '', '', '', 0, 2),
  ('others', 30, 151, '', 'FirstSale', '', 0, 86400, '', '18', '', 0, 2),
  ('others', 31, 152, '', 'VideoCoin', '', 0, 0, '0', '0', '', 0, 2),
  ('others', 32, 155, '', 'CageHamsterButton', '', 0, 0, '9999999', '0', '', 0, 2),
  ('others', 33, 156, '', 'Bramblesnug', '', 30, 0, '', '', '', 0, 2),
  ('coin', 0, 10001, '', 'CoinPack1', 'coin', 1000, 10, '', '+0%', '+0%', 0, 3),
  ('coin', 1, 10002, '', 'CoinPack2', 'coin', 5250, 50, '', '+5%', '+5%', 0, 3),
  ('coin', 2, 10003, '', 'CoinPack3', 'coin', 11000, 100, '', '+10%', '+10%', 0, 3),
  ('coin', 3, 10004, '', 'CoinPack4', 'coin', 30000, 250, '', '+20%', '+20%', 0, 3),
  ('coin', 4, 10005, '', 'CoinPack5', 'coin', 65000, 500, '', '+30%', '+30%', 0, 3);
)sql";

// These names become the JSON keys and are matched to the SELECT in ReadList by position, so a
// column added, removed or moved in one must be changed in the other too.
constexpr const char* kProductInfoColumns[] = {"id",          "productId", "name",      "spriteName",
                                               "volume",      "priceJp",   "price",     "descriptionJp",
                                               "description", "deleteFlg", "categoryId"};

// The value columns of the table have no declared type, so SQLite keeps each value as it was
// written and the JSON type follows it: for diamond1, priceJp 120 goes out as a number and price
// '0.99' as a string. Adding or dropping quotes in the schema text therefore changes the type the
// client receives.
nlohmann::json Column(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(row, column);
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    case SQLITE_NULL: return nullptr;
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
      // The text belongs to SQLite and lasts until the next step or finalize, so it is copied
      // here. The pointer can be null when memory runs out, and a std::string must not be built
      // from null.
      return std::string(text != nullptr ? text : "");
    }
  }
}

// The entries of one list in position order; false when the table cannot be read.
bool ReadList(sqlite3* db, const char* list, nlohmann::json& out) {
  sqlite3_stmt* row = nullptr;
  const char* sql =
      "SELECT id, productId, name, spriteName, volume, priceJp, price, descriptionJp, description, deleteFlg, "
      "categoryId FROM product_info_entry WHERE list = ? ORDER BY position";
  // A failed prepare leaves row null, so there is nothing to finalize on this way out.
  if (sqlite3_prepare_v2(db, sql, -1, &row, nullptr) != SQLITE_OK) return false;
  // SQLITE_STATIC makes SQLite use the caller's text without a copy, so list must stay unchanged
  // until finalize; LoadProductInfo passes literals.
  sqlite3_bind_text(row, 1, list, -1, SQLITE_STATIC);
  // Set before the loop so that a list without rows goes out as [] and not as null.
  out = nlohmann::json::array();
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
    nlohmann::json entry = nlohmann::json::object();
    for (int column = 0; column < static_cast<int>(std::size(kProductInfoColumns)); ++column) {
      nlohmann::json value = Column(row, column);
      // A NULL column gives no key at all, while an empty text such as productId '' is sent as "".
      if (!value.is_null()) entry[kProductInfoColumns[column]] = std::move(value);
    }
    out.push_back(std::move(entry));
  }
  sqlite3_finalize(row);
  // The loop also ends on an error; SQLITE_DONE tells that the last row was reached, so a partly
  // read list counts as a failure.
  return rc == SQLITE_DONE;
}

Reply LoadProductInfo(ServerDatabase& db) {
  nlohmann::json reply = nlohmann::json::object();
  const bool read = db.With([&](sqlite3* handle) {
    // reply[...] creates the key and ReadList fills it through the reference. The && stops at the
    // first list that fails, and the half-built reply is then dropped for the 500 answer.
    return ReadList(handle, "product", reply["productList"]) && ReadList(handle, "others", reply["othersList"]) &&
           ReadList(handle, "coin", reply["coinList"]);
  });
  if (!read) return Reply::Json({{"error", "the settings are not available"}}, 500);
  return Reply::Json(reply);
}

}  // namespace

void ProductInfoRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  // The first values go in with INSERT OR IGNORE under the key (list, position). A row already in
  // the database keeps its values, so an edit made there survives a restart, and a changed value
  // in the schema text does not reach a database that has the row. A new entry needs a free
  // position in its list, such as 5 for 'coin'; a used one is skipped without an error.
  db.Exec(kProductInfoSchema);
  // The handler keeps a reference to db, so db must outlive the route table.
  routes.Add("/user/loadProductInfo", [&db](const Request&) { return LoadProductInfo(db); });
}

}  // namespace server
