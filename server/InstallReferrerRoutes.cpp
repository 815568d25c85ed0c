/*
 * Stores one row per generate_id with a referrer text and two numbers. Add creates the table
 * before it adds the route; Register checks the fields, inserts the row and passes its result to
 * Answer, where an empty error text means success. The handler keeps a reference to the database,
 * which must outlive the route table.
 */
#include "server/InstallReferrerRoutes.h"

#include <charconv>
#include <optional>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr const char* kInstallReferrerSchema = R"sql(
CREATE TABLE IF NOT EXISTS install_referrer (
  generate_id TEXT PRIMARY KEY,
  referrer TEXT NOT NULL,
  click INTEGER NOT NULL,
  begin INTEGER NOT NULL,
  registered_at TEXT NOT NULL
);
)sql";

// nullopt keeps a bad value apart from a real 0: "0" gives 0 and "-5" gives -5, but "", "7x" and a
// number past int64_t give nullopt.
std::optional<int64_t> ParseWholeNumber(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

Reply Answer(const std::string& error) {
  return Reply::Json({{"eof", true}, {"error", error}, {"serverDateTime", ServerTime::NowText()}});
}

Reply Register(ServerDatabase& db, const Request& request) {
  const std::string id = request.FieldOr("generate_id", "");
  if (id.empty()) return Answer("generate_id is missing");
  const std::optional<int64_t> click = ParseWholeNumber(request.FieldOr("click", ""));
  const std::optional<int64_t> begin = ParseWholeNumber(request.FieldOr("begin", ""));
  if (!click) return Answer("click is not a whole number");
  if (!begin) return Answer("begin is not a whole number");
  const std::string now = ServerTime::NowText();
  const bool stored = db.With([&](sqlite3* handle) {
    // generate_id is the primary key, so OR IGNORE leaves a stored row with its first values and
    // time. The statement still succeeds, which is why a repeat gets an empty error.
    SqlStatement insert(handle,
                        "INSERT OR IGNORE INTO install_referrer (generate_id, referrer, click, begin, registered_at) "
                        "VALUES (?, ?, ?, ?, ?)");
    return insert.Bind(1, id).Bind(2, request.FieldOr("referrer", "")).Bind(3, *click).Bind(4, *begin).Bind(5, now).Run();
  });
  return Answer(stored ? "" : "the registration could not be stored");
}

}  // namespace

void InstallReferrerRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kInstallReferrerSchema);
  routes.Add("/InstallReferrer/Register", [&db](const Request& request) { return Register(db, request); });
}

}  // namespace server
