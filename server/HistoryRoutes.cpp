/*
 * Appends activity requests to one SQLite table and reads them back. Add creates the table and
 * gives four paths the same handler, Record, which stores the form fields as JSON text and builds
 * the answer. Recorded turns that text into entries again, so the two must agree on its shape: an
 * array of [name, value] pairs. The handlers hold a reference to the database, which must outlive
 * the route table.
 */
#include "server/HistoryRoutes.h"

#include <charconv>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr const char* kHistorySchema = R"sql(
CREATE TABLE IF NOT EXISTS history_log (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  path TEXT NOT NULL,
  fields TEXT NOT NULL,
  received_at TEXT NOT NULL
);
)sql";

constexpr const char* kPaths[] = {"/history/insertUserAction", "/history/insertUserAction2",
                                  "/history/insertUserAction2_2", "/history/insertUserItems"};

// from_chars must consume the whole text for the number to count: "12" gives 12, while "", "12a",
// "+5" and "3000000000", which is past int32_t, give 0.
int32_t WholeNumberOrZero(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

Reply Record(ServerDatabase& db, const Request& request) {
  nlohmann::json fields = nlohmann::json::array();
  // An array of pairs, not an object, keeps the order of the fields and any repeated name.
  for (const auto& field : request.form.fields()) fields.push_back({field.name, field.value});
  const std::string now = ServerTime::NowText();
  const bool stored = db.With([&](sqlite3* handle) {
    SqlStatement insert(handle, "INSERT INTO history_log (path, fields, received_at) VALUES (?, ?, ?)");
    return insert.Bind(1, request.path).Bind(2, fields.dump()).Bind(3, now).Run();
  });
  nlohmann::json reply = {{"eof", true},
                          {"error", stored ? "" : "the log could not be stored"},
                          {"serverDateTime", now}};
  // The match is exact, so /history/insertUserAction2_2 gets just the three common keys.
  if (request.path == "/history/insertUserAction2") {
    for (const char* name : {"action_state01", "action_state02", "action_state03", "user_state01", "user_state02",
                             "user_state03", "user_state04", "user_state05"})
      reply[name] = WholeNumberOrZero(request.FieldOr(name, ""));
  }
  return Reply::Json(reply);
}

}  // namespace

std::string HistoryRoutes::Entry::Field(const std::string& name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return "";
}

void HistoryRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kHistorySchema);
  for (const char* path : kPaths) routes.Add(path, [&db](const Request& request) { return Record(db, request); });
}

std::vector<HistoryRoutes::Entry> HistoryRoutes::Recorded(ServerDatabase& db) {
  std::vector<Entry> entries;
  db.With([&](sqlite3* handle) {
    SqlStatement rows(handle, "SELECT path, fields FROM history_log ORDER BY id");
    while (rows && rows.Step()) {
      Entry entry{rows.Text(0), {}};
      // With exceptions off, text that is not JSON becomes a discarded value, which is no array;
      // the entry is then listed with its path and no fields.
      const nlohmann::json fields = nlohmann::json::parse(rows.Text(1), nullptr, false);
      if (fields.is_array()) {
        for (const auto& field : fields)
          entry.fields.emplace_back(field.at(0).get<std::string>(), field.at(1).get<std::string>());
      }
      entries.push_back(std::move(entry));
    }
    return true;
  });
  return entries;
}

}  // namespace server
