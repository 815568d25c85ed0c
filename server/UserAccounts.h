#pragma once
// The players the server knows, one row per account in table user_account: the device id it
// issued (the account's key in every request), the public invitation code, the name, the flag
// that asks the device to replace its local state, the deletion state, and the last uploaded
// status, hamster-and-item state and cage layout (JSON objects of the fields as received). Used
// inside ServerDatabase::With.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace server {

class UserAccounts {
 public:
  struct Account {
    int64_t userId = 0;
    std::string deviceId;
    std::string resisteredId;
    std::string userName;
    int32_t deleteFlg = 0;
    int32_t deleteStatus = 0;
    int32_t badgeNum = 0;
    nlohmann::json status = nlohmann::json::object();
    nlohmann::json joinStatus = nlohmann::json::object();
    nlohmann::json ouchi = nlohmann::json::object();
  };

  static void CreateTables(sqlite3* db);
  static std::optional<Account> ByDevice(sqlite3* db, const std::string& deviceId);
  static std::optional<Account> ByUserId(sqlite3* db, int64_t userId);
  // A new account with a fresh device id and invitation code; none when it could not be stored.
  static std::optional<Account> Create(sqlite3* db, const std::string& userName, const std::string& country);
  // Writes every field of the account back.
  static bool Store(sqlite3* db, const Account& account);
  // Frees a device id: the account it names keeps its data but no device reaches it any more.
  static bool Retire(sqlite3* db, const Account& account);
  // Remembers the id a transferred account had before it moved, so that the old phone's later
  // uploads are refused instead of making it a new account.
  static bool RememberMoved(sqlite3* db, const std::string& oldDeviceId, int64_t userId);
  static bool HasMoved(sqlite3* db, const std::string& deviceId);

  // `count` random decimal digits from the system's secure random source.
  static std::string RandomDigits(int count);
  static std::string RandomHex(int bytes);
};

}  // namespace server
