/*
 * Carries out the transaction, savepoint and connection calls that the templates in the header
 * rely on. With takes the lock, and Begin, the caller's work and End then run under it, so Begin
 * and End take no lock themselves. Open, Close and Exec lock the same non-recursive mutex and must
 * not be called from inside a With.
 */
#include "server/ServerDatabase.h"

#include <sqlite3.h>

#include <string>

#include "engine/Log.h"

namespace server {

namespace {

bool runTransactionStatement(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  engine::Log::Error(std::string("server: ") + sql + " failed: " + (error != nullptr ? error : sqlite3_errmsg(db)));
  sqlite3_free(error);
  return false;
}

}  // namespace

SqlSavepoint::SqlSavepoint(sqlite3* db) : db_(db) {
  open_ = db_ != nullptr && runTransactionStatement(db_, "SAVEPOINT part");
}

SqlSavepoint::~SqlSavepoint() {
  // ROLLBACK TO undoes the rows but leaves the savepoint on SQLite's stack, so RELEASE has to
  // follow. Nested savepoints can share the name because SQLite picks the innermost "part".
  if (open_) runTransactionStatement(db_, "ROLLBACK TO part; RELEASE part");
}

bool SqlSavepoint::Release() {
  if (!open_) return false;
  // Cleared first, so the destructor does not end the savepoint a second time.
  open_ = false;
  if (runTransactionStatement(db_, "RELEASE part")) return true;
  runTransactionStatement(db_, "ROLLBACK TO part; RELEASE part");
  return false;
}

ServerDatabase::~ServerDatabase() { Close(); }

bool ServerDatabase::Begin() { return db_ != nullptr && runTransactionStatement(db_, "BEGIN"); }

bool ServerDatabase::End(bool began, bool commit) {
  if (!began) return true;
  if (commit && runTransactionStatement(db_, "COMMIT")) return true;
  // A failed COMMIT leaves the transaction open: it is rolled back, so the next use starts clean.
  if (sqlite3_get_autocommit(db_) == 0) runTransactionStatement(db_, "ROLLBACK");
  return false;
}

bool ServerDatabase::Open(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  if (db_ != nullptr) return true;
  int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    engine::Log::Error("server: cannot open the database " + file.string() + ": " +
                       (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    // A failed open usually still yields a handle, which has to be closed; closing null does
    // nothing.
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  // Waits up to two seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  char* error = nullptr;
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", nullptr, nullptr,
                   &error) != SQLITE_OK) {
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
  // sqlite3_exec needs terminated text, which a string_view does not promise.
  std::string text(sql);
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    engine::Log::Error(std::string("server: SQL failed: ") + (error != nullptr ? error : "?"));
    sqlite3_free(error);
    return false;
  }
  return true;
}

}  // namespace server
