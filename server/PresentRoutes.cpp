/*
 * Keeps presents as rows whose get_datetime tells their state: empty while waiting, a time once
 * taken. Insert writes the row for both Send and the welcome present, ListPresents reads one state
 * of a device's rows, and Take moves a row from waiting to taken by filling in the time. Rows are
 * not deleted here, so the history is the same table read through the opposite filter. Failures
 * travel in the error text of Envelope, which is empty on success.
 */
#include "server/PresentRoutes.h"

#include <sqlite3.h>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// The index covers the two columns that both list queries filter by. present_welcome remembers the
// devices that had their welcome present, so taking it does not bring it back.
constexpr const char* kPresentSchema = R"sql(
CREATE TABLE IF NOT EXISTS present (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL,
  sender_id INTEGER NOT NULL DEFAULT 0,
  present_type INTEGER NOT NULL,
  element_id INTEGER NOT NULL DEFAULT 0,
  element_volume INTEGER NOT NULL DEFAULT 0,
  user_message TEXT NOT NULL DEFAULT '',
  insert_datetime TEXT NOT NULL,
  get_datetime TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS present_device ON present (device_id, get_datetime);
CREATE TABLE IF NOT EXISTS present_welcome (device_id TEXT PRIMARY KEY);
)sql";

// Every device's first look into the box finds this.
const PresentRoutes::Present kWelcome{"", 0, 21, 0, 5, "ようこそ！ハムスターたちからダイヤ5個のプレゼントです。"};

int64_t Insert(sqlite3* handle, const PresentRoutes::Present& present) {
  // get_datetime is left out, so its default '' makes the new present a waiting one.
  SqlStatement insert(handle,
                      "INSERT INTO present (device_id, sender_id, present_type, element_id, element_volume, "
                      "user_message, insert_datetime) VALUES (?, ?, ?, ?, ?, ?, ?)");
  const bool stored = insert.Bind(1, present.deviceId)
                          .Bind(2, present.senderId)
                          .Bind(3, present.presentType)
                          .Bind(4, present.elementId)
                          .Bind(5, present.elementVolume)
                          .Bind(6, present.userMessage)
                          .Bind(7, ServerTime::NowText())
                          .Run();
  // Generated ids start at 1, which leaves 0 free to mean failure. The call returns the
  // connection's latest insert, so it must come before any other insert on this handle.
  return stored ? sqlite3_last_insert_rowid(handle) : 0;
}

nlohmann::json Envelope(const std::string& error) {
  return {{"eof", true}, {"error", error}, {"serverDateTime", ServerTime::NowText()}};
}

Reply ListPresents(ServerDatabase& db, const Request& request, bool taken) {
  const std::string device = request.FieldOr("device_id", "");
  if (device.empty()) return Reply::Json(Envelope("no device_id"));
  nlohmann::json list = nlohmann::json::array();
  const bool read = db.With([&](sqlite3* handle) {
    if (!taken) {
      SqlStatement first(handle, "INSERT OR IGNORE INTO present_welcome (device_id) VALUES (?)");
      if (!first.Bind(1, device).Run()) return false;
      // One changed row means the device was not yet in present_welcome; an ignored insert changes
      // none. A present sent before this first look has the lower id and is listed ahead of the
      // welcome.
      if (sqlite3_changes(handle) == 1) {
        PresentRoutes::Present welcome = kWelcome;
        welcome.deviceId = device;
        if (Insert(handle, welcome) == 0) return false;
      }
    }
    // Both queries must select the same columns in the same order, since the loop below reads them
    // by number. Waiting presents come oldest first, so those past the first 100 appear as earlier
    // ones are taken.
    SqlStatement rows(handle, taken ? "SELECT id, sender_id, present_type, element_id, element_volume, user_message, "
                                      "insert_datetime, get_datetime FROM present WHERE device_id = ? AND "
                                      "get_datetime != '' ORDER BY get_datetime DESC, id DESC LIMIT 100"
                                    : "SELECT id, sender_id, present_type, element_id, element_volume, user_message, "
                                      "insert_datetime, get_datetime FROM present WHERE device_id = ? AND "
                                      "get_datetime = '' ORDER BY id LIMIT 100");
    rows.Bind(1, device);
    while (rows.Step()) {
      list.push_back({{"id", rows.Integer(0)},
                      {"userId", 0},
                      {"senderId", rows.Integer(1)},
                      {"presentType", rows.Integer(2)},
                      {"elementId", rows.Integer(3)},
                      {"elementVolume", rows.Integer(4)},
                      {"isPending", 0},
                      {"insertDatetime", rows.Text(6)},
                      {"presentGetTime", rows.Text(7)},
                      {"userMessage", rows.Text(5)}});
    }
    return true;
  });
  nlohmann::json reply = Envelope(read ? "" : "the present box could not be read");
  reply["page_max"] = 1;
  reply["present_list"] = list;
  return Reply::Json(reply);
}

Reply Take(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  int64_t id = 0;
  try {
    // stoll throws on text without a leading number and on one out of range; both become 0, which
    // the check below refuses along with negative ids.
    id = std::stoll(request.FieldOr("present_id", "0"));
  } catch (const std::exception&) {
    id = 0;
  }
  if (device.empty() || id <= 0) return Reply::Json(Envelope("no such present"));
  const bool released = db.With([&](sqlite3* handle) {
    // The test for a waiting present and the mark are one statement, so two takes cannot both
    // succeed. The first take of id 5 changes 1 row; a second, or one from another device, changes
    // 0 and gets the error.
    SqlStatement take(handle,
                      "UPDATE present SET get_datetime = ? WHERE id = ? AND device_id = ? AND get_datetime = ''");
    return take.Bind(1, ServerTime::NowText()).Bind(2, id).Bind(3, device).Run() && sqlite3_changes(handle) == 1;
  });
  nlohmann::json reply = Envelope(released ? "" : "the present was taken already or is not in this box");
  reply["present_id"] = id;
  return Reply::Json(reply);
}

}  // namespace

void PresentRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kPresentSchema);
  routes.Add("/user/requestPresentList", [&db](const Request& request) { return ListPresents(db, request, false); });
  routes.Add("/user/requestPresentHistory", [&db](const Request& request) { return ListPresents(db, request, true); });
  routes.Add("/user/requestPresentItem", [&db](const Request& request) { return Take(db, request); });
}

int64_t PresentRoutes::Send(ServerDatabase& db, const Present& present) {
  return db.With([&](sqlite3* handle) { return Insert(handle, present); });
}

}  // namespace server
