/*
 * Serves the weekly duel event: it tells the game which rival to beat and takes in the result of
 * each duel. Scores live in the shared event store under one family name and the calendar's week
 * id, so an upload, the ranking and the next rival choice meet in the same rows. Ranking and
 * rewards go straight to EventStore, while the event check and the upload are built here. Add must
 * run before the first request, since it creates the tables the handlers use, and the database
 * must outlive the routes because they hold it by reference.
 */
#include "server/BattleEventRoutes.h"

#include <cstdlib>

#include "server/EventCalendar.h"
#include "server/EventSettings.h"
#include "server/EventStore.h"
#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// EventSeed compares against this same text to give its players wins and a best score, so the two
// must change together.
constexpr const char* kBattleEventFamily = "battle_3";
// A made-up rival scores about this much, give or take the spread.
constexpr int32_t kMadeUpBase = 3000;
constexpr int32_t kMadeUpSpread = 2000;

// There is no key on purpose of uniqueness: each stored duel adds a row, even against the same
// rival in the same week, while the event store keeps one merged result.
constexpr const char* kBattleEventSchema = R"sql(
CREATE TABLE IF NOT EXISTS battle_result (
  device_id TEXT NOT NULL,
  event_id INTEGER NOT NULL,
  rival_id INTEGER NOT NULL,
  win INTEGER NOT NULL,
  score INTEGER NOT NULL,
  played_at TEXT NOT NULL
);
)sql";

const EventStore::EventText kBattleEventText{"ライバルバトル", "Rival Battle",
                                             "ライバルよりも高いスコアを出すと勝ち！勝った回数で競います。",
                                             "Beat your rival's score to win. The number of wins counts."};

// The first two numbers of a rung are the places it covers, and the ranges join without a gap: 1,
// 2 to 10, 11 to 100, 101 to 999999. The fifth number is repeated in both texts, so change all
// three together.
const std::vector<EventStore::Rung> kBattleEventLadder{
    {1, 1, 21, 1, 40, "ダイヤ40個", "40 diamonds"},
    {2, 10, 21, 1, 20, "ダイヤ20個", "20 diamonds"},
    {11, 100, 21, 1, 8, "ダイヤ8個", "8 diamonds"},
    {101, 999999, 1, 1, 800, "コイン800枚", "800 coins"},
};

// The player of this or last week, other than the asker, whose best score is nearest the
// asker's; none without such a player.
std::optional<EventStore::Row> ChooseRival(sqlite3* db, const std::string& device, int64_t ownBest) {
  std::optional<EventStore::Row> rival;
  // Last week is searched only when this week yields nobody, because the loop stops as soon as a
  // week has given a rival.
  for (int32_t offset : {0, -1}) {
    for (EventStore::Row& row : EventStore::Ranking(db, kBattleEventFamily, EventCalendar::Week(offset).id)) {
      // A row without a positive best score is passed over, so a chosen rival's score is above 0.
      if (row.deviceId == device || row.value02 <= 0) continue;
      // Equal distances go to the lower user id, which keeps the choice independent of the
      // ranking's order. With an own best of 5000, user 9 at 4800 and user 4 at 5200 are both 200
      // away, so user 4 is taken.
      if (!rival || std::llabs(row.value02 - ownBest) < std::llabs(rival->value02 - ownBest) ||
          (std::llabs(row.value02 - ownBest) == std::llabs(rival->value02 - ownBest) && row.userId < rival->userId)) {
        rival = std::move(row);
      }
    }
    if (rival) break;
  }
  return rival;
}

Reply LoadBattleEventInfo(ServerDatabase& db, const Request& request) {
  const EventCalendar::Period week = EventCalendar::Week();
  const std::string device = request.FieldOr("device_id", "");
  nlohmann::json reply = EventStore::Envelope();
  reply["eventInfoBean"] = EventStore::EventRecord(week, kBattleEventText, kMadeUpBase, kMadeUpSpread, true);
  reply["eventInfoBean2"] = nullptr;
  db.With([&](sqlite3* handle) {
    reply["isTtlStart"] = EventSettings::Get(handle, EventSettings::TtlStart);
    reply["isSunday"] = EventSettings::SundayFlag(handle, week.sunday);
    // Without a device id there is no lookup and the own best counts as 0, so ChooseRival then
    // picks the lowest positive score.
    const auto own = device.empty() ? std::nullopt : EventStore::Find(handle, kBattleEventFamily, week.id, device);
    reply["maxScore"] = own ? own->value01 : 0;
    reply["maxScore2"] = own ? own->value02 : 0;
    // With the rival switched off the game makes one up from the record's base and spread.
    const auto rival = EventSettings::Get(handle, EventSettings::BattleRival) == 0
                           ? std::nullopt
                           : ChooseRival(handle, device, own ? own->value02 : 0);
    // All rival fields are sent in either case; with no rival the numbers are 0 and the name is
    // null.
    reply["rivalId"] = rival ? rival->userId : 0;
    reply["rivalScore"] = rival ? rival->value02 : 0;
    reply["rivalName"] = rival ? nlohmann::json(rival->userName) : nlohmann::json(nullptr);
    // Cat and bed are computed from the user id, so a rival looks the same at each request. User
    // 105 gets cat 1 + 105 % 52 = 2 and bed 1 + 105 % 10 = 6.
    reply["rivalCatId"] = rival ? 1 + rival->userId % 52 : 0;
    reply["rivalBedId"] = rival ? 1 + rival->userId % 10 : 0;
  });
  return Reply::Json(reply);
}

// The checks run in order and the first error is the one reported; the database is not touched
// until all have passed.
Reply InsertBattleScore(ServerDatabase& db, const Request& request) {
  EventStore::Upload upload;
  std::string error = EventStore::ReadUpload(request, upload);
  const std::optional<int64_t> rival = EventStore::Number(request, "battle_user_id");
  // The first value is added to the win count, so more than 1 would credit several wins for one
  // duel.
  if (error.empty() && upload.value[0] > 1) error = "user_value01 is not a win flag";
  // The field must be present and fit 32 bits. 0 passes, which is the id LoadBattleEventInfo sends
  // when it names no rival.
  if (error.empty() && (!rival || *rival < INT32_MIN || *rival > INT32_MAX)) error = "battle_user_id is not a user";
  if (!error.empty()) return Reply::Json(EventStore::Envelope(error));
  const std::string device = request.FieldOr("device_id", "");
  // The week comes from the server's clock at upload, so a duel begun on Sunday and uploaded after
  // midnight counts for the new week.
  const int32_t week = EventCalendar::WeekId();
  const bool stored = db.With([&](sqlite3* handle) {
    // The event row is written first; if that fails, no duel row is added and the reply carries
    // the error.
    if (!EventStore::Store(handle, kBattleEventFamily, week, device, upload.value[0], upload.value[1],
                           EventStore::Merge::Battle, upload.loginDatetime)) {
      return false;
    }
    SqlStatement result(handle,
                        "INSERT INTO battle_result (device_id, event_id, rival_id, win, score, played_at) "
                        "VALUES (?, ?, ?, ?, ?, ?)");
    return result.Bind(1, device)
        .Bind(2, week)
        .Bind(3, *rival)
        .Bind(4, upload.value[0])
        .Bind(5, upload.value[1])
        .Bind(6, ServerTime::NowText())
        .Run();
  });
  return Reply::Json(EventStore::Envelope(stored ? "" : "the score could not be stored"));
}

}  // namespace

void BattleEventRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  EventStore::CreateSchema(db);
  db.Exec(kBattleEventSchema);
  routes.Add("/battle_3/loadEventInfo", [&db](const Request& request) { return LoadBattleEventInfo(db, request); });
  routes.Add("/battle_3/loadEventUserRank",
             [&db](const Request& request) { return EventStore::WeekRanking(db, kBattleEventFamily, request); });
  routes.Add("/battle_3/loadEventRewards",
             [](const Request& request) { return EventStore::WeekRewards(kBattleEventLadder, request); });
  routes.Add("/battle_3/insertUserScore", [&db](const Request& request) { return InsertBattleScore(db, request); });
}

}  // namespace server
