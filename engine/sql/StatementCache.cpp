/*
 * Looks statements up by SQL text through a hash index into a list ordered by last use. A hit
 * moves its node to the front; a miss compiles the text, finalizes the back node when the list is
 * full and adds a new front node. The index keys are views of the strings inside the list nodes,
 * so an index entry must be erased before its node. The cache owns the handles it returns, and
 * they are dead after eviction or Clear.
 */
#include "engine/sql/StatementCache.h"

#include <climits>

#include <sqlite3.h>

namespace engine::sql {

// At least 1, because with 0 Get would take back() of an empty list.
StatementCache::StatementCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

StatementCache::~StatementCache() { Clear(); }

void StatementCache::Clear() {
  index_.clear();
  for (Entry& entry : entries_) sqlite3_finalize(entry.statement);
  entries_.clear();
}

namespace {

sqlite3_stmt* Prepare(sqlite3* db, std::string_view sql, std::string& error) {
  if (sql.size() > INT_MAX) {
    error = "statement text is too long";
    return nullptr;
  }
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, &tail) !=
      SQLITE_OK) {
    error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return nullptr;
  }
  // SQLite reports success with a null statement for empty or comment-only text.
  if (statement == nullptr) {
    error = "no statement in the text";
    return nullptr;
  }
  // Whatever follows the first statement must be blank or comments.
  const char* end = sql.data() + sql.size();
  if (tail != nullptr && tail < end) {
    sqlite3_stmt* next = nullptr;
    // Compiling the rest is the test: "SELECT 1; -- x" yields a null statement and passes, while a
    // second statement or a syntax error is refused.
    const int rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, nullptr);
    const bool more = rc != SQLITE_OK || next != nullptr;
    sqlite3_finalize(next);
    if (more) {
      sqlite3_finalize(statement);
      error = "more than one statement in the text";
      return nullptr;
    }
  }
  for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
    // A plain "?" has no name; "?1", ":a", "@a" and "$a" do.
    if (sqlite3_bind_parameter_name(statement, i) != nullptr) {
      error = std::string("only \"?\" parameters are allowed, not ") + sqlite3_bind_parameter_name(statement, i);
      sqlite3_finalize(statement);
      return nullptr;
    }
  }
  return statement;
}

}  // namespace

sqlite3_stmt* StatementCache::Get(sqlite3* db, std::string_view sql, std::string& error) {
  if (const auto found = index_.find(sql); found != index_.end()) {
    // splice relinks the node without moving it, so the iterators and views in the index stay
    // valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->statement;
  }
  // Compiled before the eviction, so a refused text costs no cached statement.
  sqlite3_stmt* statement = Prepare(db, sql, error);
  if (statement == nullptr) return nullptr;
  if (entries_.size() >= capacity_) {
    Entry& oldest = entries_.back();
    index_.erase(oldest.sql);
    sqlite3_finalize(oldest.statement);
    entries_.pop_back();
  }
  entries_.push_front(Entry{std::string(sql), statement});
  // The key views the stored copy, since the caller's text may not outlive this call.
  index_.emplace(entries_.front().sql, entries_.begin());
  return statement;
}

}  // namespace engine::sql
