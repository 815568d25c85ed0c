/*
 * Decides from one row per device whether a request is the first of the server's day. CheckUtil
 * makes sure the row exists, compares its last_day with today, writes the new day when they
 * differ, and works out the days left from pass_end_day. StartMonthlyPass writes that end day and
 * leaves the streak columns alone. Days are kept as "yyyy-MM-dd" text, so equal text means the
 * same day.
 */
#include "server/LoginBonusRoutes.h"

#include <optional>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// The empty defaults carry meaning: a last_day of '' matches no day, so a new device gets its
// bonus, and a pass_end_day of '' means no pass.
constexpr const char* kLoginBonusSchema = R"sql(
CREATE TABLE IF NOT EXISTS login_bonus (
  device_id TEXT PRIMARY KEY,
  last_day TEXT NOT NULL DEFAULT '',
  renzoku INTEGER NOT NULL DEFAULT 0,
  pass_end_day TEXT NOT NULL DEFAULT ''
);
)sql";

constexpr int kSecondsPerDay = 86400;

// The day's bonus-roulette board: the daily spin's prizes with their shares in percent.
nlohmann::json RouletteBoard() {
  struct Prize {
    int id;
    const char* name;
    int weight, category, item, amount;
  };
  // The weights add up to 100 (30 + 24 + 15 + 14 + 12 + 5), so a change to one needs a matching
  // change to another.
  static const Prize prizes[] = {
      {1, "コイン50枚", 30, 1, 0, 50}, {2, "コイン100枚", 24, 1, 0, 100},  {3, "ハンマー1個", 15, 11, 0, 1},
      {4, "ダイヤ1個", 14, 21, 0, 1},  {5, "レインボー1個", 12, 12, 0, 1}, {6, "ダイヤ3個", 5, 21, 0, 3},
  };
  nlohmann::json list = nlohmann::json::array();
  for (const Prize& prize : prizes) {
    list.push_back({{"id", prize.id},
                    {"r_id", 1},
                    {"name", prize.name},
                    {"weight", prize.weight},
                    {"e_cat", prize.category},
                    {"e_id", prize.item},
                    {"e_vol", prize.amount}});
  }
  return list;
}

// The first 10 characters of the time text are its date. The seconds are counted in int, so days
// must stay within 24855 either way.
std::string DayOffset(int days) { return ServerTime::Text(ServerTime::Now() + days * kSecondsPerDay).substr(0, 10); }

// Whole days from one "yyyy-MM-dd" to another.
std::optional<int> DaysBetween(const std::string& from, const std::string& to) {
  const auto a = ServerTime::Parse(from + " 12:00:00");
  const auto b = ServerTime::Parse(to + " 12:00:00");
  if (!a || !b) return std::nullopt;
  // Noon on both days keeps a daylight-saving hour from moving the count.
  return static_cast<int>((*b - *a + kSecondsPerDay / 2) / kSecondsPerDay);
}

Reply CheckUtil(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  if (device.empty()) return Reply::Json({{"eof", true}, {"error", "no device_id"}, {"bonus_flg", 0}});
  const std::string today = ServerTime::Today();
  const std::string yesterday = DayOffset(-1);
  struct Day {
    int bonus = 0, renzoku = 0, restDay = 0;
  };
  const std::optional<Day> day = db.With([&](sqlite3* handle) -> std::optional<Day> {
    SqlStatement insert(handle, "INSERT OR IGNORE INTO login_bonus (device_id) VALUES (?)");
    if (!insert.Bind(1, device).Run()) return std::nullopt;
    SqlStatement read(handle, "SELECT last_day, renzoku, pass_end_day FROM login_bonus WHERE device_id = ?");
    if (!read.Bind(1, device).Step()) return std::nullopt;
    const std::string last = read.Text(0);
    Day result;
    result.renzoku = static_cast<int>(read.Integer(1));
    const std::string passEnd = read.Text(2);
    // A repeat on the same day skips this block and returns the stored renzoku with bonus 0, so
    // is_renzoku keeps its value through the day.
    if (last != today) {
      result.bonus = 1;
      result.renzoku = last == yesterday ? 1 : 0;
      SqlStatement update(handle, "UPDATE login_bonus SET last_day = ?, renzoku = ? WHERE device_id = ?");
      if (!update.Bind(1, today).Bind(2, result.renzoku).Bind(3, device).Run()) return std::nullopt;
    }
    // A past end day, or one that does not parse, counts as 0. A pass started today with 30 days
    // answers 30.
    if (!passEnd.empty()) result.restDay = std::max(0, DaysBetween(today, passEnd).value_or(0));
    return result;
  });
  if (!day) return Reply::Json({{"eof", true}, {"error", "the login record could not be read"}, {"bonus_flg", 0}});
  return Reply::Json({{"eof", true},
                      {"error", ""},
                      {"bonus_flg", day->bonus},
                      {"is_renzoku", day->renzoku},
                      {"rest_day", day->restDay},
                      {"roulette_list", RouletteBoard()},
                      {"roulette_haba_type", 0}});
}

}  // namespace

void LoginBonusRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kLoginBonusSchema);
  routes.Add("/user/checkUtil", [&db](const Request& request) { return CheckUtil(db, request); });
}

bool LoginBonusRoutes::StartMonthlyPass(ServerDatabase& db, const std::string& deviceId, int days) {
  const std::string end = DayOffset(days);
  return db.With([&](sqlite3* handle) {
    SqlStatement insert(handle, "INSERT OR IGNORE INTO login_bonus (device_id) VALUES (?)");
    SqlStatement update(handle, "UPDATE login_bonus SET pass_end_day = ? WHERE device_id = ?");
    // The insert gives the update a row to change when the device has none yet. The new end day
    // replaces the old one, so passes do not add up.
    return insert.Bind(1, deviceId).Run() && update.Bind(1, end).Bind(2, deviceId).Run();
  });
}

}  // namespace server
