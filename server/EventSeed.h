#pragma once
// The players the local server ranks beside the real ones, so that every ranking, leaderboard and
// rival battle of an offline game has rivals: 24 players of several countries with scores drawn
// from their place, the family and the event, the same on every run. Use inside
// ServerDatabase::With; nothing is added while the setting "seed_players" is 0.

#include <cstdint>
#include <string>

struct sqlite3;

namespace server {

class EventSeed {
 public:
  static constexpr int32_t kPlayers = 24;

  // The seeded players' rows of one event of a family ("battle", "battle_stars", "battle_w",
  // "battle_3"), added once.
  static void FillEvent(sqlite3* db, const std::string& family, int32_t eventId);
  // The seeded players' leaderboard rows of a board (1 difficult stars, 2 normal stars, 3 cage
  // level), added once.
  static void FillBoard(sqlite3* db, int64_t category);
  // The seeded players' names and countries in event_player, added once (boards that compute
  // their seeded values on the fly, like the stroke boards, read them from there).
  static void EnsurePlayers(sqlite3* db);
};

}  // namespace server
