/*
 * Turns lifetime totals into ranked boards. Record keeps one row per device and day in stroke_day.
 * Board turns the period into two dates, takes each device's growth from those rows, adds the
 * generated entries of the seeded players, sorts them all and writes the reply. Days are compared
 * as text, which follows the calendar because SQLite's date gives year, month and day in that
 * order. CreateSchema has to run before Record or Board, since both use its table.
 */
#include "server/StrokeRanking.h"

#include <algorithm>
#include <map>
#include <vector>

#include "server/EventSettings.h"
#include "server/EventStore.h"
#include "server/ServerDatabase.h"
#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// The primary key is what the ON CONFLICT clause in Record relies on to find the day's row.
constexpr const char* kStrokeRankingSchema = R"sql(
CREATE TABLE IF NOT EXISTS stroke_day (
  device_id TEXT NOT NULL,
  day TEXT NOT NULL,
  stroke_first INTEGER NOT NULL,
  stroke_last INTEGER NOT NULL,
  eat_first INTEGER NOT NULL,
  eat_last INTEGER NOT NULL,
  user_name TEXT NOT NULL,
  country_code TEXT NOT NULL,
  update_time TEXT NOT NULL,
  PRIMARY KEY (device_id, day)
);
)sql";
// Limits the list sent back, not the ranking: a player in place 140 is not listed but still gets
// selfRank and selfScore.
constexpr std::size_t kStrokeRankingRows = 100;

struct StrokeEntry {
  std::string device;
  std::string name;
  std::string country;
  int64_t point = 0;
  std::string time;
};

// The first ten characters of the server's time text. It is both the key of the row Record writes
// and the base of the periods Board reads, so the two agree on when a day begins.
std::string TodayText() { return ServerTime::NowText().substr(0, 10); }

// The first and last day of a period, as SQLite computes dates.
std::pair<std::string, std::string> Range(sqlite3* db, StrokeRanking::Period period) {
  // Week goes back six days because today counts too: with today the 10th it runs from the 4th to
  // the 10th.
  const char* from = period == StrokeRanking::Period::Today       ? "0 days"
                     : period == StrokeRanking::Period::Yesterday ? "-1 days"
                                                                  : "-6 days";
  const char* to = period == StrokeRanking::Period::Yesterday ? "-1 days" : "0 days";
  SqlStatement dates(db, "SELECT date(?, ?), date(?, ?)");
  const std::string today = TodayText();
  // When SQLite cannot work out the dates, the period shrinks to today alone.
  if (!dates || !dates.Bind(1, today).Bind(2, from).Bind(3, today).Bind(4, to).Step()) return {today, today};
  return {dates.Text(0), dates.Text(1)};
}

// What each device added in the period.
std::vector<StrokeEntry> RealEntries(sqlite3* db, StrokeRanking::Kind kind, const std::string& from,
                                     const std::string& to) {
  const bool strokes = kind == StrokeRanking::Kind::Stroke;
  // There is no lower bound on the day, because the total from before the period is needed as the
  // base. The order by device and day matters as well: the loop below finds the latest earlier row
  // and the first row inside the period by the order in which they arrive.
  SqlStatement select(
      db, strokes ? "SELECT device_id, day, stroke_first, stroke_last, user_name, country_code, update_time "
                    "FROM stroke_day WHERE day <= ? ORDER BY device_id, day"
                  : "SELECT device_id, day, eat_first, eat_last, user_name, country_code, update_time "
                    "FROM stroke_day WHERE day <= ? ORDER BY device_id, day");
  std::vector<StrokeEntry> entries;
  if (!select) return entries;
  select.Bind(1, to);
  struct Span {
    // The optionals tell a missing row from a total of 0.
    std::optional<int64_t> before;  // last total before the period
    std::optional<int64_t> first;   // first total in it
    int64_t last = 0;
    StrokeEntry entry;
  };
  std::map<std::string, Span> spans;
  while (select.Step()) {
    Span& span = spans[select.Text(0)];
    const std::string day = select.Text(1);
    // Each earlier day overwrites the one before it, so the value left is the closing total of the
    // latest day ahead of the period.
    if (day < from) {
      span.before = select.Integer(3);
      continue;
    }
    if (!span.first) span.first = select.Integer(2);
    span.last = select.Integer(3);
    // Overwritten by each later row, so the name, country and time shown are those of the device's
    // last day in the period.
    span.entry = {select.Text(0), select.Text(4), select.Text(5), 0, select.Text(6)};
  }
  for (auto& [device, span] : spans) {
    if (!span.first) continue;  // nothing uploaded in the period
    // With 500 before the period and 620 at its end a device gets 120 points; a new device that
    // started at 600 gets 20. A total that went down counts as 0.
    span.entry.point = std::max<int64_t>(0, span.last - span.before.value_or(*span.first));
    entries.push_back(span.entry);
  }
  return entries;
}

// The seeded players' counts: the same for a player, kind and period start on every run.
std::vector<StrokeEntry> SeedEntries(sqlite3* db, StrokeRanking::Kind kind, StrokeRanking::Period period,
                                     const std::string& from) {
  std::vector<StrokeEntry> entries;
  if (EventSettings::Get(db, EventSettings::SeedPlayers) == 0) return entries;
  SqlStatement select(
      db,
      "SELECT device_id, user_name, country_code FROM event_player WHERE device_id LIKE 'SEED-PLAYER-%' ORDER BY user_id");
  if (!select) return entries;
  const int64_t days = period == StrokeRanking::Period::Week ? 7 : 1;
  const int64_t perDay = kind == StrokeRanking::Kind::Stroke ? 120 : 30;
  int64_t index = 0;
  while (select.Step()) {
    uint64_t h = 1469598103934665603ull;
    // The device id, the first day and the kind are hashed in place of drawing a random number, so
    // a board asked for twice shows the same points. The arithmetic is unsigned, so overflow
    // simply wraps.
    for (char c : select.Text(0) + from) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    h = (h ^ static_cast<uint64_t>(kind)) * 1099511628211ull;
    // The first seeded player gets 7 * 120 = 840 to 959 strokes for a week, the second 7 * 116 =
    // 812 to 931. Far down the list the first term turns negative, and the lower limit of 1 below
    // takes over.
    const int64_t point = days * (perDay - 4 * index) + static_cast<int64_t>(h % static_cast<uint64_t>(perDay));
    entries.push_back({select.Text(0), select.Text(1), select.Text(2), std::max<int64_t>(point, 1), from + " 09:00:00"});
    ++index;
  }
  return entries;
}

}  // namespace

void StrokeRanking::CreateSchema(ServerDatabase& db) { db.Exec(kStrokeRankingSchema); }

void StrokeRanking::Record(sqlite3* db, const std::string& deviceId, const std::string& userName,
                           const std::string& countryCode, int64_t strokes, int64_t eats) {
  // One negative total drops the whole upload, the other total included.
  if (deviceId.empty() || strokes < 0 || eats < 0) return;
  // The day's first upload writes the same number as first and last total. Later ones move only
  // the last, so the first stays as the base for a device with no earlier day.
  SqlStatement upsert(
      db,
      "INSERT INTO stroke_day (device_id, day, stroke_first, stroke_last, eat_first, eat_last, user_name, "
      "country_code, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (device_id, day) DO "
      "UPDATE SET stroke_last = excluded.stroke_last, eat_last = excluded.eat_last, "
      "user_name = excluded.user_name, country_code = excluded.country_code, "
      "update_time = excluded.update_time");
  upsert.Bind(1, deviceId).Bind(2, TodayText()).Bind(3, strokes).Bind(4, strokes).Bind(5, eats).Bind(6, eats);
  upsert.Bind(7, userName).Bind(8, countryCode).Bind(9, ServerTime::NowText()).Run();
}

nlohmann::json StrokeRanking::Board(sqlite3* db, Kind kind, Period period, const std::string& deviceId) {
  const auto [from, to] = Range(db, period);
  std::vector<StrokeEntry> entries = RealEntries(db, kind, from, to);
  for (StrokeEntry& seeded : SeedEntries(db, kind, period, from)) entries.push_back(std::move(seeded));
  // Between equal points the earlier time wins. Entries equal in both keep their order, which puts
  // real players ahead of seeded ones.
  std::stable_sort(entries.begin(), entries.end(), [](const StrokeEntry& a, const StrokeEntry& b) {
    return a.point != b.point ? a.point > b.point : a.time < b.time;
  });
  nlohmann::json reply = EventStore::Envelope("");
  reply["rankList"] = nlohmann::json::array();
  reply["selfRank"] = 0;
  reply["selfScore"] = 0;
  reply["selfScore2"] = 0;
  // Runs over all entries, beyond the listed rows, to find the asking device; one without an entry
  // keeps the zeros set above. Equal points still get different places.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const StrokeEntry& e = entries[i];
    const int64_t place = static_cast<int64_t>(i) + 1;
    if (e.device == deviceId) {
      reply["selfRank"] = place;
      reply["selfScore"] = e.point;
    }
    if (i >= kStrokeRankingRows) continue;
    reply["rankList"].push_back({{"rankNo", place},
                                 {"point", e.point},
                                 {"point2", 0},
                                 {"userName", e.name},
                                 {"countryCode", e.country},
                                 {"insertTime", e.time}});
  }
  return reply;
}

}  // namespace server
