/*
 * Moves an account between devices in two steps: the old device fetches a short-lived code, then
 * the new device presents it with the account's invitation code. The table device_change_code
 * links the steps, holding the owner, the expiry and whether the code was used. The second step
 * makes all its checks before its first write.
 */
#include "server/DeviceChangeRoutes.h"

#include <sqlite3.h>

#include <ctime>
#include <string>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"
#include "server/UserAccounts.h"

namespace server {
namespace {

// The primary key on code is what lets LoadChangeCode notice that a drawn code is already taken.
// expires_at holds seconds as counted by ServerTime::Now.
constexpr const char* kDeviceChangeSchema = R"sql(
CREATE TABLE IF NOT EXISTS device_change_code (
  code TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL,
  expires_at INTEGER NOT NULL,
  used INTEGER NOT NULL DEFAULT 0
);
)sql";

// These numbers are sent to the game as errorCode, so existing values must not be renumbered.
enum ErrorCode : int32_t { Done = 0, NoDevice = 1, Expired = 2, NoMatch = 3, Deleting = 4 };

// Codes are dated by the server's clock, as everything else it dates.
int64_t Now() { return static_cast<int64_t>(ServerTime::Now()); }

Reply LoadChangeCode(ServerDatabase& db, const Request& request) {
  return db.With([&](sqlite3* handle) {
    const auto account = UserAccounts::ByDevice(handle, request.FieldOr("device_id", ""));
    if (!account) return Reply::Json({{"eof", true}, {"error", "unknown device"}});
    SqlStatement drop(handle, "DELETE FROM device_change_code WHERE user_id = ?");
    // Removes used and expired codes of this account too, leaving at most one row per account.
    drop.Bind(1, account->userId).Run();
    const int64_t expires = Now() + DeviceChangeRoutes::ValidSeconds;
    // A code already in the table is ignored without an error and changes no row, so another is
    // drawn, up to eight times. A failing statement ends the loop at once.
    for (int attempt = 0; attempt < 8; ++attempt) {
      const std::string code = UserAccounts::RandomDigits(9);
      SqlStatement insert(handle,
                          "INSERT OR IGNORE INTO device_change_code (code, user_id, expires_at) VALUES (?, ?, ?)");
      if (!insert || !insert.Bind(1, code).Bind(2, account->userId).Bind(3, expires).Run()) break;
      if (sqlite3_changes(handle) == 1)
        return Reply::Json({{"newDeviceChangeCode", code},
                            {"expirationDatetime", ServerTime::Text(static_cast<std::time_t>(expires))},
                            {"eof", true}});
    }
    return Reply::Json({{"eof", true}, {"error", "no code could be issued"}});
  });
}

Reply Result(ErrorCode code) { return Reply::Json({{"isComplete", code == Done}, {"errorCode", code}, {"eof", true}}); }

Reply ExecuteDeviceChange(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  const std::string invitation = request.FieldOr("invitation_code", "");
  const std::string change = request.FieldOr("change_code", "");
  if (device.empty()) return Result(NoDevice);
  return db.With([&](sqlite3* handle) {
    // The change code alone is not enough: the invitation code must belong to the account that
    // owns it.
    SqlStatement find(handle,
                      "SELECT c.user_id, c.expires_at, c.used FROM device_change_code c JOIN user_account a "
                      "ON a.user_id = c.user_id WHERE c.code = ? AND a.resistered_id = ?");
    if (!find || !find.Bind(1, change).Bind(2, invitation).Step()) return Result(NoMatch);
    const int64_t userId = find.Integer(0);
    // Tested before the expiry, so a code both used and expired answers 3, not 2.
    if (find.Integer(2) != 0) return Result(NoMatch);
    // The end is exclusive: a code issued at second 1000 works up to 87399 and is expired at
    // 87400.
    if (find.Integer(1) <= Now()) return Result(Expired);
    auto account = UserAccounts::ByUserId(handle, userId);
    if (!account) return Result(NoMatch);
    if (account->deleteStatus > 0) return Result(Deleting);
    if (account->deviceId == device) return Result(NoDevice);
    SqlSavepoint part(handle);
    if (!part) return Result(NoMatch);
    bool done = true;
    // This device's present account gives way first; otherwise two accounts would claim the same
    // device id.
    if (auto current = UserAccounts::ByDevice(handle, device)) done = UserAccounts::Retire(handle, *current);
    // The old device id has to be noted before the next line overwrites it.
    done = done && UserAccounts::RememberMoved(handle, account->deviceId, account->userId);
    account->deviceId = device;
    done = done && UserAccounts::Store(handle, *account);
    SqlStatement spend(handle, "UPDATE device_change_code SET used = 1 WHERE code = ?");
    done = done && spend && spend.Bind(1, change).Run();
    // Each step runs only if those before it succeeded, so Release is reached only after all of
    // them.
    return Result(done && part.Release() ? Done : NoMatch);
  });
}

}  // namespace

void DeviceChangeRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kDeviceChangeSchema);
  routes.Add("/device/loadChangeCode", [&db](const Request& r) { return LoadChangeCode(db, r); });
  routes.Add("/device/executeDeviceChange", [&db](const Request& r) { return ExecuteDeviceChange(db, r); });
}

}  // namespace server
