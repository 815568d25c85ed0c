/*
 * Counts invitations from the rows of invite_use, one per invited device, instead of keeping a
 * counter. SubmitInviteCode finds the account whose resistered_id equals the code and inserts a
 * row with its user id; LoadInviteRewardList counts the rows with the caller's user id and sends
 * that count beside the whole ladder, reached or not. Both handlers use the database captured in
 * Add, which must outlive the routes.
 */
#include "server/InviteRoutes.h"

#include <sqlite3.h>

#include "server/ServerTime.h"
#include "server/SqlStatement.h"
#include "server/UserAccounts.h"

namespace server {
namespace {

// The primary key holds a device to one row whatever code it sends; SubmitInviteCode relies on
// that conflict.
constexpr const char* kInviteSchema = R"sql(
CREATE TABLE IF NOT EXISTS invite_use (
  device_id TEXT PRIMARY KEY,
  inviter_user_id INTEGER NOT NULL,
  used_at TEXT NOT NULL
);
)sql";

struct Step {
  int32_t needed, category, item, amount;
  const char* name;
  const char* nameEn;
};

// The invitation ladder: what each number of invited players gives.
const Step kInviteLadder[] = {
    {1, 21, 1, 20, "ダイヤ20個", "20 diamonds"},
    {3, 1, 1, 3000, "コイン3000枚", "3000 coins"},
    {5, 3, 1, 3, "コンティニューチケット3枚", "3 continue tickets"},
    {10, 21, 1, 100, "ダイヤ100個", "100 diamonds"},
};

int64_t Invited(sqlite3* db, int64_t userId) {
  SqlStatement count(db, "SELECT count(*) FROM invite_use WHERE inviter_user_id = ?");
  return count && count.Bind(1, userId).Step() ? count.Integer(0) : 0;
}

Reply LoadInviteRewardList(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  const int64_t invited = db.With([&](sqlite3* handle) {
    UserAccounts::CreateTables(handle);
    const auto account = UserAccounts::ByDevice(handle, device);
    // A device without an account is answered with 0 invited and the full ladder, not with an
    // error.
    return account ? Invited(handle, account->userId) : int64_t{0};
  });
  nlohmann::json rows = nlohmann::json::array();
  // Ids follow the place in the ladder, 1 to 4, so a step put in the middle shifts the ids after
  // it.
  int32_t id = 1;
  for (const Step& step : kInviteLadder) {
    rows.push_back({{"id", id++},
                    {"invite_needed_num", step.needed},
                    {"present_cat_id", step.category},
                    {"present_id", step.item},
                    {"present_volume", step.amount},
                    {"description", step.name},
                    {"description_en", step.nameEn}});
  }
  return Reply::Json({{"invite_num", invited}, {"reward_list", rows}, {"eof", true}});
}

Reply SubmitInviteCode(ServerDatabase& db, const Request& request) {
  const std::string device = request.FieldOr("device_id", "");
  const std::string code = request.FieldOr("invite_code", "");
  const int outcome = db.With([&](sqlite3* handle) -> int {
    UserAccounts::CreateTables(handle);
    const auto invitee = UserAccounts::ByDevice(handle, device);
    SqlStatement find(handle, "SELECT user_id, device_id, delete_flg FROM user_account WHERE resistered_id = ?");
    if (code.empty() || !find || !find.Bind(1, code).Step()) return InviteRoutes::Unknown;
    const int64_t inviter = find.Integer(0);
    // Tested before the closed check, so a player's own code answers Own even when that account
    // has delete_flg set.
    if (find.Text(1) == device || (invitee && invitee->userId == inviter)) return InviteRoutes::Own;
    if (find.Integer(2) != 0 || !invitee) return InviteRoutes::Closed;
    SqlStatement insert(handle,
                        "INSERT OR IGNORE INTO invite_use (device_id, inviter_user_id, used_at) VALUES (?, ?, ?)");
    if (!insert || !insert.Bind(1, device).Bind(2, inviter).Bind(3, ServerTime::NowText()).Run())
      return InviteRoutes::Closed;
    // An ignored insert succeeds but changes no row. If a device sends the code of user 7 and then
    // that of user 9, the first changes 1 row (Accepted), the second 0 (AlreadyUsed), and the row
    // still names user 7. The count is that of the handle's latest write, so no other write may
    // come in between.
    return sqlite3_changes(handle) == 1 ? InviteRoutes::Accepted : InviteRoutes::AlreadyUsed;
  });
  return Reply::Json({{"error_code", outcome}, {"eof", true}});
}

}  // namespace

void InviteRoutes::Add(RouteTable& routes, ServerDatabase& db) {
  db.Exec(kInviteSchema);
  routes.Add("/user/loadInviteRewardList", [&db](const Request& request) { return LoadInviteRewardList(db, request); });
  routes.Add("/user/submitInviteCode", [&db](const Request& request) { return SubmitInviteCode(db, request); });
}

}  // namespace server
