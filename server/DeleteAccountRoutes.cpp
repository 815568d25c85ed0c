/*
 * Records a player's wish to have the account deleted and reports how far that has got. Both
 * handlers find the account by device id and share its deleteStatus field; nothing is removed
 * here.
 */
#include "server/DeleteAccountRoutes.h"

#include "server/UserAccounts.h"

namespace server {
namespace {

constexpr int32_t kApplied = 1;

Reply Apply(ServerDatabase& db, const Request& request) {
  return db.With([&](sqlite3* handle) {
    auto account = UserAccounts::ByDevice(handle, request.FieldOr("device_id", ""));
    if (!account) return Reply::Json({{"eof", true}, {"error", "unknown device"}}, 400);
    // The status is only ever raised: 0 becomes 1, while 2 stays 2, so a repeated request cannot
    // take a deleted account back to applied.
    if (account->deleteStatus < kApplied) account->deleteStatus = kApplied;
    if (!UserAccounts::Store(handle, *account)) return Reply::Json({{"eof", true}, {"error", "not stored"}}, 500);
    return Reply::Json({{"eof", true}, {"error", ""}});
  });
}

Reply Status(ServerDatabase& db, const Request& request) {
  return db.With([&](sqlite3* handle) {
    // Unlike Apply, an unknown device is no error here and reads as status 0.
    const auto account = UserAccounts::ByDevice(handle, request.FieldOr("device_id", ""));
    return Reply::Json({{"delete_account", account ? account->deleteStatus : 0}, {"eof", true}, {"error", ""}});
  });
}

}  // namespace

void DeleteAccountRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  routes.Add("/user/ApplyDeleteAccount", [&db](const Request& r) { return Apply(db, r); });
  routes.Add("/user/GetDeleteAccountStatus", [&db](const Request& r) { return Status(db, r); });
}

}  // namespace server
