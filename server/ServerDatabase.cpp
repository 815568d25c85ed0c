#include "server/ServerDatabase.h"

#include <sqlite3.h>

#include <string>

#include "engine/Log.h"

namespace server {

ServerDatabase::~ServerDatabase() { Close(); }

bool ServerDatabase::Open(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  if (db_ != nullptr) return true;
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    engine::Log::Error("server: cannot open the database " + file.string() + ": " +
                     (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  char* error = nullptr;
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", nullptr, nullptr, &error) !=
      SQLITE_OK) {
    engine::Log::Warning(std::string("server: database settings refused: ") + (error != nullptr ? error : "?"));
    sqlite3_free(error);
  }
  return true;
}

void ServerDatabase::Close() {
  std::lock_guard lock(mutex_);
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool ServerDatabase::Exec(std::string_view sql) {
  std::lock_guard lock(mutex_);
  if (db_ == nullptr) {
    engine::Log::Error("server: the database is not open");
    return false;
  }
  char* error = nullptr;
  std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    engine::Log::Error(std::string("server: SQL failed: ") + (error != nullptr ? error : "?"));
    sqlite3_free(error);
    return false;
  }
  return true;
}

}  // namespace server
