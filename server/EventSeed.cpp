/*
 * Fills rankings and leaderboards with made-up players whose values fall with their position in a
 * fixed list. Each fill stops if the setting is off or seeded rows are already there, then makes
 * sure the players exist, then inserts one row per player. Values come from fixed formulas and a
 * hash rather than a random source, so a fresh database gets the same rows again. The device id
 * prefix ties the steps together, as it is how seeded rows are recognised later.
 */
#include "server/EventSeed.h"

#include <array>

#include "server/EventSettings.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

struct Player {
  const char* name;
  const char* country;
};

// The array's size is fixed by kPlayers: an extra entry does not compile, and a missing one leaves
// null names at the end.
constexpr std::array<Player, EventSeed::kPlayers> kPlayersList{{
    {"もちまる", "jp"}, {"Sunny", "us"},  {"小麦", "cn"},   {"ひまわり", "jp"},   {"Pudding", "gb"}, {"阿福", "tw"},
    {"Kaito", "jp"},    {"Mochi", "ca"},  {"Léa", "fr"},    {"ごまちゃん", "jp"}, {"Biscuit", "au"}, {"Min-jun", "kr"},
    {"Hazel", "us"},    {"こはる", "jp"}, {"胖胖", "cn"},   {"Lukas", "de"},      {"Nugget", "us"},  {"ゆず", "jp"},
    {"Sofia", "it"},    {"小米", "tw"},   {"Peanut", "nz"}, {"たまご", "jp"},     {"Emma", "se"},    {"Tofu", "sg"},
}};

// Adding 100 keeps the number at three digits, 100 to 123. The prefix must match the LIKE patterns
// in FillEvent and FillBoard, or seeded rows would not be found again.
std::string SeedDevice(int32_t index) { return "SEED-PLAYER-" + std::to_string(100 + index); }

// A small spread that differs by event and place, the same on every run.
int64_t Jitter(const std::string& family, int32_t eventId, int32_t index, int64_t span) {
  // Mixes the family, event and index into one hash and reduces it to 0 up to span - 1; span must
  // be above 0.
  uint64_t h = 1469598103934665603ull;
  for (char c : family) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  h = (h ^ static_cast<uint64_t>(eventId)) * 1099511628211ull;
  h = (h ^ static_cast<uint64_t>(index)) * 1099511628211ull;
  return static_cast<int64_t>(h % static_cast<uint64_t>(span));
}

bool Seeding(sqlite3* db) { return EventSettings::Get(db, EventSettings::SeedPlayers) != 0; }

}  // namespace

// Does not look at the setting itself; FillEvent and FillBoard do that before calling it. Players
// already present are left as they are.
void EventSeed::EnsurePlayers(sqlite3* db) {
  for (int32_t i = 0; i < kPlayers; ++i) {
    SqlStatement insert(db, "INSERT OR IGNORE INTO event_player (device_id, user_name, country_code) VALUES (?, ?, ?)");
    insert.Bind(1, SeedDevice(i))
        .Bind(2, kPlayersList[static_cast<size_t>(i)].name)
        .Bind(3, kPlayersList[static_cast<size_t>(i)].country)
        .Run();
  }
}

void EventSeed::FillEvent(sqlite3* db, const std::string& family, int32_t eventId) {
  if (!Seeding(db)) return;
  SqlStatement present(
      db, "SELECT count(*) FROM event_score WHERE family = ? AND event_id = ? AND device_id LIKE 'SEED-PLAYER-%'");
  // A single seeded row is enough to count the event as filled.
  if (present && present.Bind(1, family).Bind(2, eventId).Step() && present.Integer(0) > 0) return;
  EnsurePlayers(db);
  for (int32_t i = 0; i < kPlayers; ++i) {
    int64_t value01 = 0;
    int64_t value02 = 0;
    if (family == "battle_stars") {
      // Groups of six share a stage count, from 5 down to 2. The first player gets 15 less 0 to 2
      // stars, the last 6 less 0 to 2.
      value02 = 5 - i / 6;  // stages with a result
      value01 = 3 * value02 - Jitter(family, eventId, i, 3);
    } else if (family == "battle_3") {
      value01 = 14 - i / 2;  // wins
      // Two neighbours share a win count, so this value orders them. Its step of 1200 is larger
      // than the jitter of at most 899, so the list order holds.
      value02 = 36000 - 1200 * i + Jitter(family, eventId, i, 900);
    } else {
      // Runs from 48000 down to 8900 before jitter; the step of 1700 exceeds the largest jitter,
      // 1199, so places never swap.
      value01 = 48000 - 1700 * i + Jitter(family, eventId, i, 1200);
    }
    // The remainders keep day and hour at two digits: index 23 gives day 03 and 13:24:00.
    const std::string when = "2026-01-0" + std::to_string(1 + i % 7) + " 1" + std::to_string(i % 10) + ":24:00";
    SqlStatement insert(db,
                        "INSERT OR IGNORE INTO event_score (family, event_id, device_id, value01, value02, uploads, "
                        "login_datetime, update_datetime) VALUES (?, ?, ?, ?, ?, 1, ?, ?)");
    insert.Bind(1, family)
        .Bind(2, eventId)
        .Bind(3, SeedDevice(i))
        .Bind(4, value01)
        .Bind(5, value02)
        .Bind(6, when)
        .Bind(7, when)
        .Run();
  }
}

void EventSeed::FillBoard(sqlite3* db, int64_t category) {
  if (!Seeding(db)) return;
  SqlStatement present(
      db, "SELECT count(*) FROM leaderboard_score WHERE category_id = ? AND device_id LIKE 'SEED-PLAYER-%'");
  if (present && present.Bind(1, category).Step() && present.Integer(0) > 0) return;
  EnsurePlayers(db);
  const std::string family = "board" + std::to_string(category);
  for (int32_t i = 0; i < kPlayers; ++i) {
    int64_t score = 0;
    int64_t score2 = 0;
    if (category == 3) {
      score = 32 - i;  // cage level
    } else {
      score2 = (category == 2 ? 60 : 24) - 2 * i;  // stages with a result
      // With a start of 24 the count reaches 0 at index 12, so from there on it is held at 1 and
      // the score falls between 0 and 3.
      if (score2 < 1) score2 = 1;
      score = 3 * score2 - Jitter(family, 0, i, 4);
    }
    SqlStatement insert(db,
                        "INSERT OR IGNORE INTO leaderboard_score (category_id, device_id, score, score2, insert_time) "
                        "VALUES (?, ?, ?, ?, ?)");
    insert.Bind(1, category)
        .Bind(2, SeedDevice(i))
        .Bind(3, score)
        .Bind(4, score2)
        .Bind(5, "2026-01-0" + std::to_string(1 + i % 7) + " 2" + std::to_string(i % 4) + ":05:00")
        .Run();
  }
}

}  // namespace server
