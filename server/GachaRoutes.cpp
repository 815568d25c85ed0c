/*
 * Fills the prize table once and sends it as one JSON list on request. Add runs Seed, which writes
 * the rows of CampaignRows only into an empty table, so a change to those rows does not reach a
 * database that is already filled. The handler reads the table on each request, so rows edited in
 * the database show up in the next reply. Nothing is drawn here: the weights are only stored and
 * sent.
 */
#include "server/GachaRoutes.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr const char* kGachaSchema = R"sql(
CREATE TABLE IF NOT EXISTS gacca_row (
  id INTEGER PRIMARY KEY,
  gacca_id INTEGER NOT NULL,
  piece_id INTEGER NOT NULL,
  piece_weight INTEGER NOT NULL,
  name TEXT NOT NULL,
  weight INTEGER NOT NULL,
  e_cat INTEGER NOT NULL,
  e_id INTEGER NOT NULL,
  e_vol INTEGER NOT NULL,
  rare INTEGER NOT NULL
);
)sql";

// Reward categories of the rows.
constexpr int kCoin = 1, kLife = 5, kDiamond = 21, kHamster = 41, kPiece = 73, kDress = 75;

// Rows are built from brace lists by position, so the field order is part of every list below.
// Swapping two int fields would still compile and would mix up their values.
struct Row {
  int gacca_id, piece_id, piece_weight;
  std::string name;
  int weight, e_cat, e_id, e_vol, rare;
};

// The campaign's rows, in the order they are sent; ids are given in that order from 1.
std::vector<Row> CampaignRows() {
  std::vector<Row> rows;
  // The gacha id is fixed at 1, and each piece repeats the weight of its whole group. piece(1, 10,
  // 5, 30) is piece 5 of group 1, with group weight 10 and weight 30 inside the group.
  const auto piece = [&](int group, int weight, int number, int pieceWeight) {
    rows.push_back({1, group, pieceWeight, "コレクション", weight, kPiece, number, 0, 2});
  };
  // For prizes that are not numbered pieces: piece_weight and e_id are both -1.
  const auto plain = [&](int gacca, int group, const char* name, int weight, int cat, int amount, int rare) {
    rows.push_back({gacca, group, -1, name, weight, cat, -1, amount, rare});
  };
  // The collection gacha: eight picture groups share 100; the plain groups weigh 0 and stand in
  // only when no picture group is left.
  rows.push_back({1, 0, -1, "ガチャ価格", 300, kCoin, -1, -1, -1});
  // Shorter lists are padded with zeros to seven entries; groupSizes stops the loop before the
  // padding. The weights of each of these four groups add up to 100.
  const int groupPieces[][7] = {{5, 6, 7, 8, 21, 22},
                                {15, 16, 17, 18, 14, 23, 24},
                                {19, 25, 26, 27, 28},
                                {20, 29, 30, 31, 32}};
  const int groupWeights[][7] = {{30, 25, 15, 10, 10, 10},
                                 {15, 10, 10, 10, 35, 10, 10},
                                 {20, 20, 20, 20, 20},
                                 {20, 20, 20, 20, 20}};
  const int groupSizes[] = {6, 7, 5, 5};
  // These shares make 54. Groups 11, 12 and 13 add 20, 15 and 10, and the hamster of group 9 adds
  // 1, which gives 100. A share counts once per group, although each of its rows repeats it.
  const int groupShares[] = {10, 20, 14, 10};
  const int fallbackDiamonds[] = {1, 1, 2, 2};
  for (int g = 0; g < 4; ++g) {
    for (int k = 0; k < groupSizes[g]; ++k) piece(2 * g + 1, groupShares[g], groupPieces[g][k], groupWeights[g][k]);
    plain(1, -(2 * g + 1), "チーズ", 0, kDiamond, fallbackDiamonds[g], 1);
  }
  plain(1, 2, "コイン", 0, kCoin, 100, 1);
  plain(1, 4, "コイン", 0, kCoin, 300, 1);
  plain(1, 6, "ハート", 0, kLife, 3, 1);
  plain(1, 8, "チーズ", 0, kDiamond, 1, 1);
  rows.push_back({1, 9, -1, "ハムスター", 1, kHamster, 38, 0, 4});
  plain(1, -9, "チーズ", 1, kDiamond, 10, 1);
  plain(1, 10, "コイン", 0, kCoin, 200, 1);
  for (int n = 1; n <= 4; ++n) piece(11, 20, n, 25);
  const int group12Weights[] = {30, 25, 15, 10, 5};
  // Pieces 9 to 13 index the weights from 0, so piece 11 weighs 15.
  for (int n = 9; n <= 13; ++n) piece(12, 15, n, group12Weights[n - 9]);
  for (int n = 33; n <= 44; ++n) piece(13, 10, n, 10);
  // The dress-up price and its one-part groups.
  rows.push_back({2, 0, -1, "着せ替えガチャ値段", 12, kDiamond, -1, -1, -1});
  const char* typeNames[] = {"頭", "服", "顔"};
  const int typeRare[] = {3, 4, 2};
  // Each part is a group of its own, numbered 1 to 30: type 2 with n = 10 gives 30. As n runs from
  // 1 to 10, no two types share a number.
  for (int type = 0; type < 3; ++type) {
    for (int n = 1; n <= 10; ++n)
      rows.push_back({2, type * 10 + n, -1, typeNames[type], 10, kDress, type, n, typeRare[type]});
  }
  // The dress-up gacha: every part of the three types, and a rare hamster.
  rows.push_back({3, 0, -1, "着せ替えガチャ値段", 12, kDiamond, -1, -1, -1});
  // Here a type is one group of 16 equal parts. Three types at 33 and the hamster at 1 make 100.
  for (int type = 0; type < 3; ++type) {
    for (int n = 1; n <= 16; ++n)
      rows.push_back({3, type + 1, 1, typeNames[type], 33, kDress, type, n, typeRare[type]});
  }
  rows.push_back({3, 4, -1, "ハムスター", 1, kHamster, 50, 0, 4});
  // The wheel game's modes: a price, then coins, diamonds and three life prizes.
  const char* wheelNames[] = {"初級Wheel値段", "中級Wheel値段", "上級Wheel値段"};
  // Modes 0, 1 and 2 cost 100, 300 and 500 coins. Their prizes rise with the mode too: mode 2
  // gives 700 coins, 5 diamonds, or 3 to 5 lives, each with weight 10.
  for (int mode = 0; mode < 3; ++mode) {
    const int gacca = 101 + mode;
    rows.push_back({gacca, 0, 0, wheelNames[mode], 100 + 200 * mode, kCoin, 0, 0, 0});
    plain(gacca, 1, "コイン", 10, kCoin, 300 + 200 * mode, -1);
    plain(gacca, 1, "チーズ", 10, kDiamond, 3 + mode, -1);
    for (int lives = 1; lives <= 3; ++lives) plain(gacca, 1, "ハート", 10, kLife, lives + mode, -1);
  }
  return rows;
}

void Seed(ServerDatabase& db) {
  db.Exec(kGachaSchema);
  db.With([](sqlite3* handle) {
    SqlStatement count(handle, "SELECT COUNT(*) FROM gacca_row");
    // Any existing row ends the seeding, and so does a count that cannot be read; neither case
    // adds rows.
    if (!count || !count.Step() || count.Integer(0) > 0) return true;
    int64_t id = 0;
    for (const Row& row : CampaignRows()) {
      SqlStatement insert(handle,
                          "INSERT INTO gacca_row (id, gacca_id, piece_id, piece_weight, name, weight, e_cat, e_id, "
                          "e_vol, rare) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
      insert.Bind(1, ++id).Bind(2, row.gacca_id).Bind(3, row.piece_id).Bind(4, row.piece_weight).Bind(5, row.name);
      insert.Bind(6, row.weight).Bind(7, row.e_cat).Bind(8, row.e_id).Bind(9, row.e_vol).Bind(10, row.rare);
      if (!insert.Run()) return false;
    }
    return true;
  });
}

Reply ListGachaRows(ServerDatabase& db) {
  nlohmann::json list = nlohmann::json::array();
  db.With([&](sqlite3* handle) {
    SqlStatement rows(handle,
                      "SELECT id, gacca_id, piece_id, piece_weight, name, weight, e_cat, e_id, e_vol, rare FROM "
                      "gacca_row WHERE NOT (piece_id = 0 AND weight < 0) ORDER BY id");
    // If the statement cannot be prepared the list stays empty, and the reply still has its
    // gacca_list key.
    while (rows && rows.Step()) {
      list.push_back({{"id", rows.Integer(0)},
                      {"gacca_id", rows.Integer(1)},
                      {"piece_id", rows.Integer(2)},
                      {"piece_weight", rows.Integer(3)},
                      {"name", rows.Text(4)},
                      {"weight", rows.Integer(5)},
                      {"e_cat", rows.Integer(6)},
                      {"e_id", rows.Integer(7)},
                      {"e_vol", rows.Integer(8)},
                      {"rare", rows.Integer(9)}});
    }
    return true;
  });
  return Reply::Json({{"gacca_list", list}});
}

}  // namespace

void GachaRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  Seed(db);
  // The handler keeps a reference to db, so the database object must outlive the routes. The
  // request is not read: every device gets the same list.
  routes.Add("/user/loadGaccaList", [&db](const Request&) { return ListGachaRows(db); });
}

}  // namespace server
