/*
 * Reads and writes account rows on a connection that the caller holds. ByDevice and ByUserId share
 * one column list and the Read helper, so a lookup gives a whole account, which the caller changes
 * and passes back to Store. Create makes the random identifiers and reads its new row back through
 * ByDevice. The ids of moved accounts live in a table of their own, written by RememberMoved and
 * asked by HasMoved. CreateTables has to run before the other database calls.
 */
#include "server/UserAccounts.h"

#include <openssl/rand.h>
#include <sqlite3.h>

#include <vector>

#include "engine/Log.h"
#include "server/ServerTime.h"
#include "server/SqlStatement.h"

namespace server {
namespace {

// Create depends on the two UNIQUE columns to notice a code that is already taken. AUTOINCREMENT
// keeps a user id from being given out again after its row is deleted. IF NOT EXISTS leaves
// existing tables as they are, so a column added here does not reach an old database.
constexpr const char* kUserAccountsSchema = R"sql(
CREATE TABLE IF NOT EXISTS user_account (
  user_id INTEGER PRIMARY KEY AUTOINCREMENT,
  device_id TEXT NOT NULL UNIQUE,
  resistered_id TEXT NOT NULL UNIQUE,
  user_name TEXT NOT NULL DEFAULT '',
  country_code TEXT NOT NULL DEFAULT '',
  delete_flg INTEGER NOT NULL DEFAULT 0,
  delete_status INTEGER NOT NULL DEFAULT 0,
  badge_num INTEGER NOT NULL DEFAULT 0,
  status TEXT NOT NULL DEFAULT '{}',
  join_status TEXT NOT NULL DEFAULT '{}',
  ouchi TEXT NOT NULL DEFAULT '{}',
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS moved_device (
  device_id TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL,
  moved_at TEXT NOT NULL
);
)sql";

// Read takes these columns by position, 0 to 9, so a change of order here needs the same change
// there. The space at the end lets the callers append their WHERE.
constexpr const char* kUserAccountsColumns =
    "SELECT user_id, device_id, resistered_id, user_name, delete_flg, delete_status, badge_num, status, join_status, "
    "ouchi FROM user_account ";

nlohmann::json Object(const std::string& text) {
  // Parsing runs without exceptions. Broken text, or JSON that is no object, gives an empty
  // object, so callers can look up members without checking the type.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  return value.is_object() ? value : nlohmann::json::object();
}

std::optional<UserAccounts::Account> Read(SqlStatement& query) {
  // The caller has bound its values already. A statement that failed and a search without a match
  // both give no account.
  if (!query || !query.Step()) return std::nullopt;
  UserAccounts::Account account;
  account.userId = query.Integer(0);
  account.deviceId = query.Text(1);
  account.resisteredId = query.Text(2);
  account.userName = query.Text(3);
  account.deleteFlg = static_cast<int32_t>(query.Integer(4));
  account.deleteStatus = static_cast<int32_t>(query.Integer(5));
  account.badgeNum = static_cast<int32_t>(query.Integer(6));
  account.status = Object(query.Text(7));
  account.joinStatus = Object(query.Text(8));
  account.ouchi = Object(query.Text(9));
  return account;
}

std::vector<unsigned char> RandomBytes(int count) {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
  if (RAND_bytes(bytes.data(), count) != 1) engine::Log::Error("server: the secure random source failed");
  return bytes;
}

}  // namespace

void UserAccounts::CreateTables(sqlite3* db) {
  char* error = nullptr;
  if (sqlite3_exec(db, kUserAccountsSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    engine::Log::Error(std::string("server: the account table cannot be made: ") + (error != nullptr ? error : "?"));
    // SQLite allocated the message, so it must be freed with SQLite's own function.
    sqlite3_free(error);
  }
}

std::optional<UserAccounts::Account> UserAccounts::ByDevice(sqlite3* db, const std::string& deviceId) {
  // An empty id stands for a device without an account and is not looked up.
  if (deviceId.empty()) return std::nullopt;
  SqlStatement query(db, std::string(kUserAccountsColumns) + "WHERE device_id = ?");
  query.Bind(1, deviceId);
  return Read(query);
}

std::optional<UserAccounts::Account> UserAccounts::ByUserId(sqlite3* db, int64_t userId) {
  SqlStatement query(db, std::string(kUserAccountsColumns) + "WHERE user_id = ?");
  query.Bind(1, userId);
  return Read(query);
}

std::optional<UserAccounts::Account> UserAccounts::Create(sqlite3* db, const std::string& userName,
                                                          const std::string& country) {
  // A collision of the random codes is retried with new ones.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string deviceId = RandomHex(16);
    const std::string now = ServerTime::NowText();
    // OR IGNORE turns a clash with a UNIQUE column into a run that inserts nothing, which is what
    // lets the loop try again. A statement that really fails ends the attempts at once.
    SqlStatement insert(db,
                        "INSERT OR IGNORE INTO user_account (device_id, resistered_id, user_name, country_code, "
                        "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)");
    if (!insert || !insert.Bind(1, deviceId)
                        .Bind(2, RandomDigits(9))
                        .Bind(3, userName)
                        .Bind(4, country)
                        .Bind(5, now)
                        .Bind(6, now)
                        .Run())
      return std::nullopt;
    // One changed row means the insert took place, 0 means a code was taken. The count belongs to
    // the connection's latest change, so no other write may come between. Reading the row back
    // fills in the user id and the column defaults.
    if (sqlite3_changes(db) == 1) return ByDevice(db, deviceId);
  }
  return std::nullopt;
}

bool UserAccounts::Store(sqlite3* db, const Account& account) {
  // The row is found by user id, so the device id can itself be changed. The invitation code,
  // country and creation time stay as Create wrote them.
  SqlStatement update(db,
                      "UPDATE user_account SET device_id = ?, user_name = ?, delete_flg = ?, delete_status = ?, "
                      "badge_num = ?, status = ?, join_status = ?, ouchi = ?, updated_at = ? WHERE user_id = ?");
  return update && update.Bind(1, account.deviceId)
                       .Bind(2, account.userName)
                       .Bind(3, account.deleteFlg)
                       .Bind(4, account.deleteStatus)
                       .Bind(5, account.badgeNum)
                       .Bind(6, account.status.dump())
                       .Bind(7, account.joinStatus.dump())
                       .Bind(8, account.ouchi.dump())
                       .Bind(9, ServerTime::NowText())
                       .Bind(10, account.userId)
                       .Run();
}

// The column must be filled and unique, so the id is replaced by a text such as
// "retired-12-9f3a01bc", which has not the form of an issued id. The passed account still holds
// the old id: storing it afterwards would bring that id back.
bool UserAccounts::Retire(sqlite3* db, const Account& account) {
  SqlStatement update(db, "UPDATE user_account SET device_id = ? WHERE user_id = ?");
  return update &&
         update.Bind(1, "retired-" + std::to_string(account.userId) + "-" + RandomHex(4)).Bind(2, account.userId).Run();
}

bool UserAccounts::RememberMoved(sqlite3* db, const std::string& oldDeviceId, int64_t userId) {
  // An id that moves a second time replaces its earlier row instead of failing on the primary key.
  SqlStatement insert(db, "INSERT OR REPLACE INTO moved_device (device_id, user_id, moved_at) VALUES (?, ?, ?)");
  return insert && insert.Bind(1, oldDeviceId).Bind(2, userId).Bind(3, ServerTime::NowText()).Run();
}

bool UserAccounts::HasMoved(sqlite3* db, const std::string& deviceId) {
  SqlStatement query(db, "SELECT 1 FROM moved_device WHERE device_id = ?");
  return query && query.Bind(1, deviceId).Step();
}

std::string UserAccounts::RandomDigits(int count) {
  std::string digits;
  // Bytes of 250 and above are dropped so that every digit is equally likely.
  while (std::ssize(digits) < count) {
    // A batch may lose bytes to the limit of 250, so the outer loop draws more until the count is
    // reached. The limit works because 250 is a multiple of 10.
    for (unsigned char byte : RandomBytes(count)) {
      if (byte < 250 && std::ssize(digits) < count) digits += static_cast<char>('0' + byte % 10);
    }
  }
  // A leading zero is replaced so that the code keeps its length when read as a number. This line
  // needs a count of at least 1.
  if (digits[0] == '0') digits[0] = '1';
  return digits;
}

std::string UserAccounts::RandomHex(int bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : RandomBytes(bytes)) {
    // High half first: the byte 0x4F becomes "4f", so 16 bytes give 32 characters.
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0F];
  }
  return text;
}

}  // namespace server
