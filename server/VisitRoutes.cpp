/*
 * Turns cage layouts kept as underscore-separated number texts into JSON for two requests: a short
 * list of cages and one whole cage. Both handlers go through Layout, which parses the texts on
 * each request and leaves out entries it cannot use, so a bad text costs its own part of the cage
 * and not the reply. The built-in neighbours are written in the same texts as uploads and take the
 * same path. The seeding setting is read in both handlers, so a neighbour that is listed can also
 * be opened while the setting stays on.
 */
#include "server/VisitRoutes.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/SplitText.h"
#include "server/EventSettings.h"
#include "server/SqlStatement.h"
#include "server/UserAccounts.h"

namespace server {
namespace {

constexpr int32_t kKinds = 52;
constexpr std::size_t kCats = 12;
constexpr std::size_t kDecorations = 32;
constexpr int32_t kWallX = 240;
constexpr int32_t kWallY = 400;
// Sent as both x and y when an item has no usable position.
constexpr int32_t kNotPlaced = -9999;

// The reply key, the uploaded field, how many items the category has and whether the entry
// carries a position.
struct Piece {
  const char* key;
  // The highest valid item number; numbering starts at 1.
  int32_t items;
  // When false, further numbers in the text are ignored and the entry goes out with -9999 for x
  // and y.
  bool position;
};
constexpr Piece kPieces[] = {
    {"bowl", 7, true},    {"curtain", 8, false}, {"dangle", 5, true}, {"floor", 12, false}, {"food", 7, false},
    {"house", 22, true},  {"mat", 5, true},      {"toy", 8, false},   {"trimmer", 7, true}, {"wall", 8, false},
    {"window", 8, false}, {"slider", 5, true},   {"wheel", 21, true}, {"swing", 5, true},
};
constexpr int32_t kDecorationItems = 32;

// All or nothing: "4_-120_180" gives 4, -120, 180, while "4_x_180" gives an empty list. Keeping
// the good numbers would shift the later ones into the wrong places of a pair or triple.
std::vector<int32_t> ParseNumberList(std::string_view text) {
  std::vector<int32_t> numbers;
  if (text.empty()) return numbers;
  for (std::string_view piece : engine::text::SplitText(text, '_')) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The end check catches pieces such as "12a", where from_chars stops early but reports no
    // error; a number too large for int32_t sets the error instead.
    if (error != std::errc{} || end != piece.data() + piece.size()) return {};
    numbers.push_back(value);
  }
  return numbers;
}

// A missing member and one of another type both read as "", which parses to an empty list and so
// to no entry.
std::string StringMemberOf(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// The unplaced mark counts as valid only as a pair; -9999 beside an ordinary coordinate fails,
// since 9999 is beyond both limits.
bool InsideWalls(int32_t x, int32_t y) {
  return (x == kNotPlaced && y == kNotPlaced) || (std::abs(x) <= kWallX && std::abs(y) <= kWallY);
}

// One entry from its numbers at `at`; none for an item outside the category.
std::optional<nlohmann::json> VisitItemEntry(const std::vector<int32_t>& n, std::size_t at, int32_t items,
                                             bool position) {
  if (at >= n.size()) return std::nullopt;
  const int32_t id = n[at];
  // -1 passes although it is no item number, so callers must handle it; 0 is refused.
  if (id != -1 && (id < 1 || id > items)) return std::nullopt;
  int32_t x = kNotPlaced;
  int32_t y = kNotPlaced;
  // x and y are taken together or not at all. A missing or outlying coordinate does not drop the
  // item: it goes out unplaced.
  if (position && at + 2 < n.size() && InsideWalls(n[at + 1], n[at + 2])) {
    x = n[at + 1];
    y = n[at + 2];
  }
  return nlohmann::json{{"id", id}, {"x", x}, {"y", y}};
}

// The reply objects of a stored upload.
nlohmann::json Layout(const nlohmann::json& ouchi) {
  nlohmann::json reply = {{"eof", true}, {"error", ""}};
  nlohmann::json cats = nlohmann::json::array();
  const std::vector<int32_t> pairs = ParseNumberList(StringMemberOf(ouchi, "cats"));
  // Cats come as kind and "s" pairs: "3_100_7_100_12_80" gives kinds 3, 7 and 12. A last number
  // without a partner is ignored, and a pair with an unknown kind is skipped without using up one
  // of the 12 places.
  for (std::size_t i = 0; i + 1 < pairs.size() && cats.size() < kCats; i += 2) {
    if (pairs[i] >= 1 && pairs[i] <= kKinds) cats.push_back({{"id", pairs[i]}, {"s", pairs[i + 1]}});
  }
  reply["cats"] = cats;
  for (const Piece& piece : kPieces) {
    // A category with no valid entry gets no key in the reply, so readers of the layout must test
    // for it, as ListEntry does for "house".
    if (auto entry = VisitItemEntry(ParseNumberList(StringMemberOf(ouchi, piece.key)), 0, piece.items, piece.position))
      reply[piece.key] = *entry;
  }
  nlohmann::json decorations = nlohmann::json::array();
  const std::vector<int32_t> deco = ParseNumberList(StringMemberOf(ouchi, "decoration"));
  // Decorations are triples of id, x and y. The step stays 3 even when an entry is refused, which
  // keeps the later triples aligned; "1_-160_-220_6_60_-250" is read at 0 and 3.
  for (std::size_t at = 0; at < deco.size() && decorations.size() < kDecorations; at += 3) {
    auto entry = VisitItemEntry(deco, at, kDecorationItems, true);
    if (entry && (*entry)["id"] != -1) decorations.push_back(*entry);
  }
  reply["decoration"] = decorations;
  return reply;
}

// The neighbours' cages of an offline game, in the upload's own texts.
struct Neighbour {
  const char* name;
  const char* cats;
  const char* house;
  const char* bowl;
  const char* floor;
  const char* wall;
  const char* window;
  const char* wheel;
  const char* decoration;
};
// The position in this table fixes the user id: entry 0 answers to kNeighbourId, entry 1 to the
// next number. Reordering the entries changes which cage an id opens.
constexpr Neighbour kNeighbourCages[VisitRoutes::kNeighbours] = {
    {"もちまる", "3_100_7_100_12_80", "4_-120_180", "2_110_-60", "3", "2", "1", "5_150_120", "1_-160_-220_6_60_-250"},
    {"Sunny", "1_100_20_100", "9_130_200", "5_-100_-40", "7", "4", "3", "2_-150_110", "3_170_-230"},
    {"小麦", "15_100_22_90_8_100_30_100", "12_-110_190", "1_120_-50", "5", "6", "2", "11_140_100",
     "2_-170_-210_9_0_-260_14_170_-200"},
    {"Pudding", "5_100", "17_100_210", "3_-130_-70", "9", "1", "5", "8_-140_90", ""},
};

nlohmann::json NeighbourOuchi(const Neighbour& n) {
  return {{"cats", n.cats}, {"house", n.house},   {"bowl", n.bowl},   {"floor", n.floor},
          {"wall", n.wall}, {"window", n.window}, {"wheel", n.wheel}, {"decoration", n.decoration},
          {"food", "1"}};
}

// Builds the whole layout to pick the first valid cat and the house number. Either falls back to
// 1, also when the house is stored as -1; the first neighbour is listed with cat 3 and bed 4.
nlohmann::json ListEntry(int64_t userId, const std::string& name, const nlohmann::json& ouchi) {
  const nlohmann::json layout = Layout(ouchi);
  const int32_t cat = layout["cats"].empty() ? 1 : layout["cats"][0]["id"].get<int32_t>();
  int32_t bed = 1;
  if (layout.contains("house") && layout["house"]["id"].get<int32_t>() > 0) bed = layout["house"]["id"].get<int32_t>();
  return {{"userId", userId}, {"userName", name}, {"catId", cat}, {"bedId", bed}};
}

bool SeedingVisitPlayers(sqlite3* db) { return EventSettings::Get(db, EventSettings::SeedPlayers) != 0; }

Reply LoadOuchiUserList(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  nlohmann::json users = nlohmann::json::array();
  db.With([&](sqlite3* handle) {
    SqlStatement select(handle,
                        "SELECT user_id, user_name, ouchi FROM user_account WHERE device_id <> ? AND delete_flg = 0 "
                        "AND ouchi <> '{}' ORDER BY updated_at DESC, user_id DESC LIMIT ?");
    if (select) {
      select.Bind(1, device).Bind(2, static_cast<int64_t>(VisitRoutes::kListed));
      while (select.Step()) {
        // With exceptions turned off, a broken text parses to a discarded value, which is not an
        // object, so that one row is skipped and the list still goes out.
        nlohmann::json ouchi = nlohmann::json::parse(select.Text(2), nullptr, false);
        if (ouchi.is_object()) users.push_back(ListEntry(select.Integer(0), select.Text(1), ouchi));
      }
    }
    if (SeedingVisitPlayers(handle)) {
      // Neighbours fill the places that accounts left free: with 8 accounts listed, the first 2
      // neighbours follow; with 10, none.
      for (int32_t i = 0; i < VisitRoutes::kNeighbours && users.size() < static_cast<std::size_t>(VisitRoutes::kListed);
           ++i) {
        const Neighbour& n = kNeighbourCages[i];
        users.push_back(ListEntry(VisitRoutes::kNeighbourId + i, n.name, NeighbourOuchi(n)));
      }
    }
    return true;
  });
  return Reply::Json({{"userList", users}, {"eof", true}, {"error", ""}});
}

Reply LoadUserOuchiInfo(ServerDatabase& db, const Request& request) {
  int64_t id = 0;
  const std::string text = request.FieldOr("ouchi_user_id", "");
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a number, so "12a" is answered with 400 and not read as user 12.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return Reply::Json({{"eof", true}, {"error", "ouchi_user_id is not a number"}}, 400);
  }
  return db.With([&](sqlite3* handle) {
    const int64_t neighbour = id - VisitRoutes::kNeighbourId;
    // Id 900003 gives index 2, the third neighbour. While seeding is off, the same id falls
    // through to the account lookup.
    if (neighbour >= 0 && neighbour < VisitRoutes::kNeighbours && SeedingVisitPlayers(handle)) {
      return Reply::Json(Layout(NeighbourOuchi(kNeighbourCages[neighbour])));
    }
    std::optional<UserAccounts::Account> account = UserAccounts::ByUserId(handle, id);
    // An unknown id, a deleted account and an account without a layout get the same 404 answer.
    if (!account || account->deleteFlg != 0 || account->ouchi.empty()) {
      return Reply::Json({{"eof", true}, {"error", "no cage to visit"}}, 404);
    }
    return Reply::Json(Layout(account->ouchi));
  });
}

}  // namespace

// The handlers keep a reference to the database, so it must outlive the routes.
void VisitRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  routes.Add("/friend/loadOuchiUserList", [&db](const Request& r) { return LoadOuchiUserList(db, r); });
  routes.Add("/friend/loadUserOuchiInfo", [&db](const Request& r) { return LoadUserOuchiInfo(db, r); });
}

}  // namespace server
