#pragma once
// The stroke boards: every status upload brings the player's lifetime totals of strokes and meals
// ("user_state13", "user_state14"); the server keeps, per device and server day, the first and
// the last total it saw, and a board counts what was added today, yesterday or over the last
// seven days (the last total of the period minus the last total before it, or minus the period's
// first total for a player new in it). While seeded players are on they are ranked beside the
// real ones. Use inside ServerDatabase::With.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace server {

class ServerDatabase;

class StrokeRanking {
 public:
  enum class Kind : int32_t { Stroke = 1, Eat = 2 };                   // category_id
  enum class Period : int32_t { Today = 0, Yesterday = 1, Week = 2 };  // date_type

  static void CreateSchema(ServerDatabase& db);
  // A status upload's totals (a negative total is not recorded).
  static void Record(sqlite3* db, const std::string& deviceId, const std::string& userName,
                     const std::string& countryCode, int64_t strokes, int64_t eats);
  // The board in the reply shape of "/battle/loadUserRank2".
  static nlohmann::json Board(sqlite3* db, Kind kind, Period period, const std::string& deviceId);
};

}  // namespace server
