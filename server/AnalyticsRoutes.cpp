/*
 * Accepts analytics hits over one route, stores the valid ones and can list them again in the
 * order they arrived. A hit's form fields are kept as JSON text in a single column, written by
 * Collect and unpacked by RecordedHits, so both must agree on its shape.
 */
#include "server/AnalyticsRoutes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "server/SqlStatement.h"

namespace server {
namespace {

constexpr const char* kAnalyticsSchema = R"sql(
CREATE TABLE IF NOT EXISTS analytics_hit (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  hit_type TEXT NOT NULL,
  tracking_id TEXT NOT NULL,
  client_id TEXT NOT NULL,
  fields TEXT NOT NULL
);
)sql";

constexpr std::array<std::string_view, 10> kHitTypes = {"pageview", "screenview", "appview",   "event",  "transaction",
                                                        "item",     "social",     "exception", "timing", "screen"};

// The collector's usual answer: a transparent 1x1 GIF.
const std::string& Pixel() {
  // The length is given explicitly because the data contains zero bytes, at which a plain C string
  // would end.
  static const std::string gif(
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00"
      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
      43);
  return gif;
}

// The reply is the same image whether or not the hit was stored, so a client cannot tell a
// rejected hit from a recorded one. Type names must match the list exactly, including case.
Reply Collect(ServerDatabase& db, const Request& request) {
  const std::string type = request.FieldOr("t", "");
  const std::string trackingId = request.FieldOr("tid", "");
  const std::string clientId = request.FieldOr("cid", "");
  const bool valid = request.FieldOr("v", "") == "1" && !trackingId.empty() && !clientId.empty() &&
                     std::find(kHitTypes.begin(), kHitTypes.end(), type) != kHitTypes.end();
  if (valid) {
    // An array of [name, value] pairs, unlike an object, keeps the field order and repeated names.
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& field : request.form.fields()) fields.push_back({field.name, field.value});
    db.With([&](sqlite3* handle) {
      SqlStatement insert(handle,
                          "INSERT INTO analytics_hit (hit_type, tracking_id, client_id, fields) VALUES (?, ?, ?, ?)");
      return insert.Bind(1, type).Bind(2, trackingId).Bind(3, clientId).Bind(4, fields.dump()).Run();
    });
  }
  return Reply::Text(Pixel(), "image/gif");
}

}  // namespace

// The first field with the name wins; a missing field and an empty one both give an empty string.
std::string AnalyticsRoutes::Hit::Field(const std::string& name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return "";
}

void AnalyticsRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kAnalyticsSchema);
  routes.Add("/collect", [&db](const Request& request) { return Collect(db, request); });
}

std::vector<AnalyticsRoutes::Hit> AnalyticsRoutes::RecordedHits(ServerDatabase& db) {
  std::vector<Hit> hits;
  db.With([&](sqlite3* handle) {
    SqlStatement rows(handle, "SELECT hit_type, tracking_id, client_id, fields FROM analytics_hit ORDER BY id");
    while (rows && rows.Step()) {
      Hit hit{rows.Text(0), rows.Text(1), rows.Text(2), {}};
      // With exceptions turned off, unparsable text yields a value that is not an array, so the
      // hit is still listed, just without fields.
      const nlohmann::json fields = nlohmann::json::parse(rows.Text(3), nullptr, false);
      if (fields.is_array()) {
        for (const auto& field : fields)
          hit.fields.emplace_back(field.at(0).get<std::string>(), field.at(1).get<std::string>());
      }
      hits.push_back(std::move(hit));
    }
    return true;
  });
  return hits;
}

}  // namespace server
