/*
 * Wraps one SQLite statement: the constructor prepares it, Bind fills parameters and returns the
 * object for chaining, then Step or Run executes it. When preparing fails the handle stays null;
 * Bind then does nothing and Step and Run return false, so a caller may chain without checking
 * first.
 */
#include "server/SqlStatement.h"

#include <sqlite3.h>

#include "engine/Log.h"

namespace server {

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (db_ == nullptr) {
    engine::Log::Error("server: the database is not open");
    return;
  }
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    engine::Log::Error(std::string("server: SQL does not prepare: ") + sqlite3_errmsg(db_));
    statement_ = nullptr;
  }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

// SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be passed.
SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
  if (statement_ != nullptr)
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
  if (statement_ != nullptr) sqlite3_bind_int64(statement_, index, value);
  return *this;
}

// False means either no more rows or an error; only the log tells them apart.
bool SqlStatement::Step() {
  if (statement_ == nullptr) return false;
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) engine::Log::Error(std::string("server: SQL failed: ") + sqlite3_errmsg(db_));
  return false;
}

bool SqlStatement::Run() {
  if (statement_ == nullptr) return false;
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
  engine::Log::Error(std::string("server: SQL failed: ") + sqlite3_errmsg(db_));
  return false;
}

int64_t SqlStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

// Columns count from 0, unlike parameters; an SQL NULL gives an empty string.
std::string SqlStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace server
