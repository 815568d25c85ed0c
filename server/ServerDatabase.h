#pragma once
// The local server's own SQLite database ("server.db" in its folder). Request handlers run on the
// server's worker threads, so every use goes through With(), which holds the database's lock.

#include <filesystem>
#include <mutex>
#include <string_view>
#include <utility>

struct sqlite3;

namespace server {

class ServerDatabase {
 public:
  ServerDatabase() = default;
  ~ServerDatabase();
  ServerDatabase(const ServerDatabase&) = delete;
  ServerDatabase& operator=(const ServerDatabase&) = delete;

  bool Open(const std::filesystem::path& file);  // false on failure (logged)
  void Close();
  bool isOpen() const { return db_ != nullptr; }

  // Runs statements without parameters (schema set-up); false on failure (logged).
  bool Exec(std::string_view sql);

  // Calls `use(sqlite3*)` while holding the lock and returns what it returns.
  template <typename Use>
  auto With(Use&& use) {
    std::lock_guard lock(mutex_);
    return std::forward<Use>(use)(db_);
  }

 private:
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace server
