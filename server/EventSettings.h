#pragma once
// Settings of the server's events, kept in its database so that every path of the game's event
// windows can be played offline: the normal event's kind, whether events can be played yet, the
// map event's stage count, the Sunday balloon, whether the rival battle names a rival, and
// whether the seeded players take part. A setting never written reads as its default.

#include <cstdint>
#include <string>

#include "server/ServerDatabase.h"

struct sqlite3;

namespace server {

class EventSettings {
 public:
  static constexpr const char* NormalKind = "normal_event_kind";  // 0 best score, 1 map event, 2 accumulation
  static constexpr const char* TtlStart = "is_ttl_start";         // 0: shown but not playable yet
  static constexpr const char* MapStages = "map_event_stages";    // stages of a map event
  static constexpr const char* Sunday = "is_sunday";              // -1: from the calendar, else 0 or 1
  static constexpr const char* BattleRival = "battle_rival";      // 0: no rival named (one is made up)
  static constexpr const char* SeedPlayers = "seed_players";      // 0: only real uploads are ranked

  static void CreateSchema(ServerDatabase& db);
  // Inside ServerDatabase::With.
  static int64_t Get(sqlite3* db, const std::string& name);
  static bool Set(ServerDatabase& db, const std::string& name, int64_t value);
  // The Sunday flag of a period whose calendar says `sunday`.
  static int32_t SundayFlag(sqlite3* db, bool sunday);
};

}  // namespace server
