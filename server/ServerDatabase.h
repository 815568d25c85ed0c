#pragma once
// The local server's own SQLite database ("server.db" in its folder). Request handlers run on the
// server's worker threads, so every use goes through With(), which holds the database's lock and
// runs the use in one transaction: its rows are kept only when it returns, and a reply that says
// the server failed (5xx) keeps none, so a request never leaves half its rows behind.

#include <filesystem>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <utility>

#include "server/RouteTable.h"

struct sqlite3;

namespace server {

// A part of a transaction undone on its own: Release keeps its rows, leaving the scope without
// releasing rolls them back. Savepoints nest inside With's transaction.
class SqlSavepoint {
 public:
  explicit SqlSavepoint(sqlite3* db);
  ~SqlSavepoint();
  SqlSavepoint(const SqlSavepoint&) = delete;
  SqlSavepoint& operator=(const SqlSavepoint&) = delete;

  explicit operator bool() const { return open_; }
  bool Release();

 private:
  sqlite3* db_;
  bool open_ = false;
};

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

  // Calls `use(sqlite3*)` in one transaction while holding the lock and returns what it returns.
  // A use that throws, or returns a Reply of status 500 and up, keeps no row; a Reply whose rows
  // cannot be committed becomes a 500.
  template <typename Use>
  auto With(Use&& use) {
    std::lock_guard lock(mutex_);
    using Result = decltype(std::forward<Use>(use)(db_));
    const bool began = Begin();
    if constexpr (std::is_void_v<Result>) {
      Finish(began, [&] {
        std::forward<Use>(use)(db_);
        return true;
      });
    } else {
      Result result{};
      const bool kept = Finish(began, [&] {
        result = std::forward<Use>(use)(db_);
        if constexpr (std::is_same_v<Result, Reply>) return result.status < 500;
        return true;
      });
      if constexpr (std::is_same_v<Result, Reply>) {
        if (!kept && result.status < 500) result = Reply::Text("server error", "text/plain; charset=utf-8", 500);
      }
      return result;
    }
  }

 private:
  bool Begin();
  // Runs `run` and commits when it asks to keep its rows (rolls back otherwise, and when it
  // throws, before the exception goes on); true when the rows were committed.
  template <typename Run>
  bool Finish(bool began, Run&& run) {
    bool keep = false;
    try {
      keep = run();
    } catch (...) {
      End(began, false);
      throw;
    }
    return End(began, keep) && keep;
  }
  bool End(bool began, bool commit);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace server
