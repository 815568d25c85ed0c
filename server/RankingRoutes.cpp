/*
 * Keeps one score per device and board in SQLite and works out places when a board is asked for,
 * so no rank is ever stored. UpdateUserScore2 checks and upserts a score; LoadUserRank2 sorts the
 * board and walks it, collecting the top rows and the asking device's own place. LoadNadeEsaRank
 * checks its two selectors and leaves the ranking to StrokeRanking. Add creates the schemas before
 * it registers the handlers, which share the one database.
 */
#include "server/RankingRoutes.h"

#include "server/EventSeed.h"
#include "server/EventSettings.h"
#include "server/EventStore.h"
#include "server/ServerTime.h"
#include "server/SqlStatement.h"
#include "server/StrokeRanking.h"

namespace server {
namespace {

// The key pair allows one row per device and board, and the upsert's ON CONFLICT names the same
// pair; the two must change together.
constexpr const char* kRankingSchema = R"sql(
CREATE TABLE IF NOT EXISTS leaderboard_score (
  category_id INTEGER NOT NULL,
  device_id TEXT NOT NULL,
  score INTEGER NOT NULL,
  score2 INTEGER NOT NULL,
  insert_time TEXT NOT NULL,
  PRIMARY KEY (category_id, device_id)
);
)sql";
constexpr std::size_t kRankingRows = 100;

// The optional is tested before it is read, so a missing category_id counts as no board.
bool IsBoard(const std::optional<int64_t>& category) { return category && *category >= 1 && *category <= 3; }

// Carries each member of a full reply, so a refused request has the same shape as a board without
// rows. LoadUserRank2 also starts from it; a selfRank of 0 means the device is not on the board,
// as places begin at 1.
nlohmann::json EmptyBoard(const std::string& error) {
  nlohmann::json reply = EventStore::Envelope(error);
  reply["rankList"] = nlohmann::json::array();
  reply["selfRank"] = 0;
  reply["selfScore"] = 0;
  reply["selfScore2"] = 0;
  return reply;
}

// The latest upload of a device replaces its earlier one: a star total or a cage level only grows
// in play, and a restored save may rightly lower it.
Reply UpdateUserScore2(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  const std::optional<int64_t> category = EventStore::Number(request, "category_id");
  const std::optional<int64_t> score = EventStore::Number(request, "user_score");
  // user_score2 may be left out and then counts as 0, but one that is sent must pass the range
  // check below.
  const std::optional<int64_t> score2 = request.Field("user_score2") ? EventStore::Number(request, "user_score2")
                                                                     : std::optional<int64_t>(0);
  // The first failed check names the error. Each range test comes after its optional is known to
  // hold a value, so the order inside the conditions matters.
  std::string error;
  if (device.empty()) error = "device_id is missing";
  else if (!IsBoard(category)) error = "category_id is not a board";
  else if (!score || *score < 0 || *score > INT32_MAX) error = "user_score is not a score";
  else if (!score2 || *score2 < 0 || *score2 > INT32_MAX) error = "user_score2 is not a score";
  if (!error.empty()) return Reply::Json(EventStore::Envelope(error));
  const bool stored = db.With([&](sqlite3* handle) {
    // A user id of 0 refuses the upload before anything is written to the score table.
    if (EventStore::UserId(handle, device) == 0) return false;
    SqlStatement upsert(handle,
                        "INSERT INTO leaderboard_score (category_id, device_id, score, score2, insert_time) "
                        "VALUES (?, ?, ?, ?, ?) ON CONFLICT (category_id, device_id) DO UPDATE SET "
                        "score = excluded.score, score2 = excluded.score2, insert_time = excluded.insert_time");
    return upsert.Bind(1, *category).Bind(2, device).Bind(3, *score).Bind(4, *score2).Bind(5, ServerTime::NowText()).Run();
  });
  return Reply::Json(EventStore::Envelope(stored ? "" : "the score could not be stored"));
}

Reply LoadUserRank2(ServerDatabase& db, const Request& request) {
  const std::optional<int64_t> category = EventStore::Number(request, "category_id");
  if (!IsBoard(category)) return Reply::Json(EmptyBoard("category_id is not a board"));
  const std::string device = request.FieldOr("device_id", "");
  nlohmann::json reply = EmptyBoard("");
  db.With([&](sqlite3* handle) {
    // Comes before the SELECT, so rows it adds for this board take part in the ranking of this
    // same request.
    EventSeed::FillBoard(handle, *category);
    // Higher score first; on a tie the lower score2 wins, then the earlier insert_time, then the
    // lower user_id, so the order is settled even between equal scores. With 50/3 and 50/1 the
    // second ranks higher. The join drops a score whose device has no row in event_player.
    SqlStatement select(handle,
                        "SELECT l.device_id, p.user_name, p.country_code, l.score, l.score2, l.insert_time "
                        "FROM leaderboard_score l JOIN event_player p ON p.device_id = l.device_id "
                        "WHERE l.category_id = ? ORDER BY l.score DESC, l.score2 ASC, l.insert_time ASC, p.user_id ASC");
    if (!select) return;
    select.Bind(1, *category);
    int32_t place = 0;
    while (select.Step()) {
      // Counts rows, so two devices with equal scores still get different places.
      ++place;
      if (select.Text(0) == device) {
        reply["selfRank"] = place;
        reply["selfScore"] = select.Integer(3);
        reply["selfScore2"] = select.Integer(4);
      }
      // Goes on instead of stopping, because the asking device may come later: at place 250 it
      // gets selfRank 250 while rankList ends at 100.
      if (static_cast<std::size_t>(place) > kRankingRows) continue;
      reply["rankList"].push_back({{"rankNo", place},
                                   {"point", select.Integer(3)},
                                   {"point2", select.Integer(4)},
                                   {"userName", select.Text(1)},
                                   {"countryCode", select.Text(2)},
                                   {"insertTime", select.Text(5)}});
    }
  });
  return Reply::Json(reply);
}

Reply LoadNadeEsaRank(ServerDatabase& db, const Request& request) {
  const std::optional<int64_t> category = EventStore::Number(request, "category_id");
  const std::optional<int64_t> date = EventStore::Number(request, "date_type");
  // These bounds also guard the casts to Kind and Period below, which would accept any number.
  const bool sound = category && (*category == 1 || *category == 2) && date && *date >= 0 && *date <= 2;
  if (!sound) return Reply::Json(EmptyBoard("category_id or date_type is not a board"));
  const std::string device = request.FieldOr("device_id", "");
  return Reply::Json(db.With([&](sqlite3* handle) {
    // The players are ensured before the board is built on the same handle, and just when the
    // setting is not zero.
    if (EventSettings::Get(handle, EventSettings::SeedPlayers) != 0) EventSeed::EnsurePlayers(handle);
    return StrokeRanking::Board(handle, static_cast<StrokeRanking::Kind>(*category),
                                static_cast<StrokeRanking::Period>(*date), device);
  }));
}

}  // namespace

// The handlers hold db by reference, so it must outlive the route table.
void RankingRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  EventStore::CreateSchema(db);
  db.Exec(kRankingSchema);
  StrokeRanking::CreateSchema(db);
  routes.Add("/battle/updateUserScore2", [&db](const Request& request) { return UpdateUserScore2(db, request); });
  routes.Add("/battle/loadUserRank2", [&db](const Request& request) { return LoadUserRank2(db, request); });
  routes.Add("/battle/loadNadeEsaRank", [&db](const Request& request) { return LoadNadeEsaRank(db, request); });
}

}  // namespace server
