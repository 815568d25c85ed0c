/*
 * Keeps the switches of the events as name and number pairs in one table, with built-in defaults
 * for what was never written. Get reads through a handle the caller already holds, while Set opens
 * its own access and creates the table first, so it works on a new database.
 */
#include "server/EventSettings.h"

#include <map>

#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr const char* kEventSettingsSchema = R"sql(
CREATE TABLE IF NOT EXISTS event_setting (
  name TEXT PRIMARY KEY,
  value INTEGER NOT NULL
);
)sql";

// A name not in the map reads as 0.
int64_t Default(const std::string& name) {
  static const std::map<std::string, int64_t> defaults{
      {EventSettings::NormalKind, 0}, {EventSettings::TtlStart, 1},    {EventSettings::MapStages, 5},
      {EventSettings::Sunday, -1},    {EventSettings::BattleRival, 1}, {EventSettings::SeedPlayers, 1}};
  const auto it = defaults.find(name);
  return it == defaults.end() ? 0 : it->second;
}

}  // namespace

void EventSettings::CreateSchema(ServerDatabase& db) { db.Exec(kEventSettingsSchema); }

int64_t EventSettings::Get(sqlite3* db, const std::string& name) {
  SqlStatement select(db, "SELECT value FROM event_setting WHERE name = ?");
  // An unusable statement, as when the table does not exist, ends in the default just like a
  // missing row.
  if (select && select.Bind(1, name).Step()) return select.Integer(0);
  return Default(name);
}

bool EventSettings::Set(ServerDatabase& db, const std::string& name, int64_t value) {
  CreateSchema(db);
  return db.With([&](sqlite3* handle) {
    SqlStatement upsert(handle,
                        "INSERT INTO event_setting (name, value) VALUES (?, ?) "
                        "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    return upsert && upsert.Bind(1, name).Bind(2, value).Run();
  });
}

int32_t EventSettings::SundayFlag(sqlite3* db, bool sunday) {
  const int64_t setting = Get(db, Sunday);
  // A negative setting, the default, follows the calendar; others override it, so 0 hides the flag
  // even on a Sunday and 5 counts as 1.
  if (setting < 0) return sunday ? 1 : 0;
  return setting != 0 ? 1 : 0;
}

}  // namespace server
