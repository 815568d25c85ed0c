#include "engine/sql/Connection.h"

#include <sqlite3.h>

#include <climits>
#include <variant>

#include "engine/Log.h"
#include "engine/sql/StatementCache.h"

namespace engine::sql {

struct Connection::Impl {
  sqlite3* db = nullptr;
  std::unique_ptr<StatementCache> cache;
  bool trace = false;
};

Connection::Connection() : impl_(std::make_unique<Impl>()) {}
Connection::~Connection() { Close(); }
Connection::Connection(Connection&&) noexcept = default;
// The handle is a raw pointer that destroying Impl would not close, so the old database is closed
// before its Impl is replaced. The other connection is left with a null impl_.
Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    Close();
    impl_ = std::move(other.impl_);
  }
  return *this;
}

namespace {

// The message is taken by value, so a caller may pass error itself as the text. Returning false
// lets callers report and leave in one statement.
bool Failed(std::string& error, std::string message, std::string_view sql) {
  error = std::move(message);
  std::string line = "SQL error: " + error;
  if (!sql.empty()) line += " in \"" + std::string(sql) + "\"";
  Log::Error(line);
  return false;
}

int Bind(sqlite3_stmt* statement, int index, const Param& param) {
  struct Binder {
    sqlite3_stmt* statement;
    int index;
    int operator()(const Null&) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text has to stay alive
    // while the statement is stepped.
    int operator()(std::string_view text) const {
      // A null pointer would bind NULL; an empty text must stay an empty text.
      return sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                                 SQLITE_UTF8);
    }
    int operator()(const BlobView& blob) const {
      // An empty span may hold a null pointer, which sqlite3_bind_blob64 would bind as NULL; a
      // zeroblob of length 0 stays a blob.
      if (blob.bytes.empty()) return sqlite3_bind_zeroblob(statement, index, 0);
      return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
    }
  };
  return std::visit(Binder{statement, index}, param);
}

// Leaves a statement ready for its next use, its parameters no longer pointing at the caller's data.
void Release(sqlite3_stmt* statement) {
  // A reset keeps the bindings, hence the second call. Its return code only repeats a failure of
  // the last step, so it is ignored here.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

}  // namespace

bool Connection::Open(const std::filesystem::path& file, const OpenOptions& options) {
  if (!impl_) impl_ = std::make_unique<Impl>();  // a moved-from connection can be opened again
  if (impl_->db != nullptr) {
    std::string error;
    return Failed(error, "a database is already open; close it before opening " + file.string(), {});
  }
  int flags = options.readOnly ? SQLITE_OPEN_READONLY
                               : SQLITE_OPEN_READWRITE | (options.create ? SQLITE_OPEN_CREATE : 0);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite normally gives back a handle even when opening fails; it holds the message and must
    // still be closed, in that order. A null handle means it could not be allocated, and
    // sqlite3_close accepts null.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    std::string error;
    return Failed(error, "cannot open database " + file.string() + ": " + message, {});
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, options.busyTimeoutMs);
  // The handle is stored only after success, so a failed Open leaves the connection closed and
  // ready for another try.
  impl_->db = db;
  impl_->cache = std::make_unique<StatementCache>(options.statementCacheSize);
  impl_->trace = options.trace;
  return true;
}

void Connection::Close() {
  if (!impl_ || impl_->db == nullptr) return;
  // The cache goes first, because sqlite3_close refuses to close while prepared statements are not
  // finalised.
  impl_->cache.reset();
  if (sqlite3_close(impl_->db) != SQLITE_OK) {
    Log::Error(std::string("SQL error: closing the database: ") + sqlite3_errmsg(impl_->db));
    // This variant accepts a busy handle and frees it once its last statement is finalised, so the
    // pointer can be dropped afterwards.
    sqlite3_close_v2(impl_->db);
  }
  impl_->db = nullptr;
}

bool Connection::IsOpen() const { return impl_ && impl_->db != nullptr; }

void Connection::SetTrace(bool trace) {
  if (impl_) impl_->trace = trace;
}

bool Connection::Run(std::string_view sql, std::span<const Param> params, RowSink sink, std::int64_t* changes,
                     std::string& error) {
  // Cleared up front so that every failing exit reports 0 changes.
  if (changes) *changes = 0;
  if (!IsOpen()) return Failed(error, "the database is not open", sql);
  if (impl_->trace) Log::Info("SQL: " + std::string(sql));
  sqlite3* db = impl_->db;
  sqlite3_stmt* statement = impl_->cache->Get(db, sql, error);
  if (statement == nullptr) return Failed(error, error, sql);

  const int expected = sqlite3_bind_parameter_count(statement);
  // SQLite would treat an unbound parameter as NULL without complaint, so a wrong count is refused
  // here. Nothing is bound yet, so this exit needs no Release.
  if (static_cast<std::size_t>(expected) != params.size()) {
    return Failed(error,
                  "the statement takes " + std::to_string(expected) + " parameters, " + std::to_string(params.size()) +
                      " given",
                  sql);
  }
  for (std::size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1, so params[0] goes to index 1.
    if (Bind(statement, static_cast<int>(i) + 1, params[i]) != SQLITE_OK) {
      // The message is copied before Release, since further SQLite calls on this connection may
      // overwrite it.
      std::string message = sqlite3_errmsg(db);
      Release(statement);
      return Failed(error, "binding parameter " + std::to_string(i + 1) + ": " + message, sql);
    }
  }

  for (;;) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
      // Without a callback the rows are still stepped through, so the statement runs to its end.
      if (sink.call == nullptr) continue;
      const RowStep step = sink.call(sink.context, Row(statement), error);
      if (step == RowStep::Continue) continue;
      // Stopping early counts as success; the Release below resets the half-read statement for its
      // next use.
      if (step == RowStep::Stop) break;
      Release(statement);
      return Failed(error, error, sql);
    }
    if (rc == SQLITE_DONE) break;
    std::string message = sqlite3_errmsg(db);
    Release(statement);
    return Failed(error, message, sql);
  }
  // SQLite keeps the count of the last INSERT, UPDATE or DELETE. A SELECT after an UPDATE of 3
  // rows would report 3, so read-only statements leave the 0 in place.
  if (changes && !sqlite3_stmt_readonly(statement)) *changes = sqlite3_changes64(db);
  Release(statement);
  return true;
}

// QueryReadable calls this once after its rows are read; firstError describes the first bad row,
// and later ones are only counted.
void WarnSkippedRows(std::string_view sql, std::size_t skipped, const std::string& firstError) {
  Log::Warning("SQL: " + std::to_string(skipped) + (skipped == 1 ? " row" : " rows") + " that do not read left out (" +
               firstError + ") in \"" + std::string(sql) + "\"");
}

// Execution stops at the first failing statement. Earlier ones keep their effect unless the script
// itself opened a transaction, yet changes stays 0 in a failed result.
ExecResult Connection::ExecuteScript(std::string_view sql) {
  ExecResult result;
  if (!IsOpen()) {
    Failed(result.error, "the database is not open", sql);
    return result;
  }
  if (impl_->trace) Log::Info("SQL: " + std::string(sql));
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  const std::string text(sql);
  char* message = nullptr;
  const int before = sqlite3_total_changes(impl_->db);
  if (sqlite3_exec(impl_->db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    Failed(result.error, message ? message : sqlite3_errmsg(impl_->db), sql);
    sqlite3_free(message);
    return result;
  }
  // The total runs over the connection's life, so the difference covers the whole script: 10
  // before and 14 after gives 4. Rows changed by triggers count too.
  result.changes = sqlite3_total_changes(impl_->db) - before;
  result.ok = true;
  return result;
}

bool Connection::Begin(BeginMode mode) {
  switch (mode) {
    case BeginMode::Deferred: return static_cast<bool>(Execute("BEGIN"));
    case BeginMode::Immediate: return static_cast<bool>(Execute("BEGIN IMMEDIATE"));
    case BeginMode::Exclusive: return static_cast<bool>(Execute("BEGIN EXCLUSIVE"));
  }
  return false;
}

bool Connection::Commit() { return static_cast<bool>(Execute("COMMIT")); }

bool Connection::Rollback() {
  // SQLite ends a transaction by itself after some errors; then there is nothing left to undo.
  if (!InTransaction()) return true;
  return static_cast<bool>(Execute("ROLLBACK"));
}

// SQLite switches autocommit off at BEGIN and back on when the transaction ends, so this also
// notices one that SQLite rolled back itself.
bool Connection::InTransaction() const { return IsOpen() && sqlite3_get_autocommit(impl_->db) == 0; }

// A 0 can also come from an open connection that has not inserted a row yet.
std::int64_t Connection::LastInsertRowId() const {
  if (!IsOpen()) {
    Log::Error("SQL error: the database is not open (last insert row id)");
    return 0;
  }
  return sqlite3_last_insert_rowid(impl_->db);
}

namespace {

struct JournalModeRow {
  std::string journal_mode;
};
HAMSTER_RECORD(JournalModeRow, journal_mode)

struct SynchronousRow {
  int32_t synchronous = -1;
};
HAMSTER_RECORD(SynchronousRow, synchronous)

struct IntegrityRow {
  std::string integrity_check;
};
HAMSTER_RECORD(IntegrityRow, integrity_check)

}  // namespace

bool Connection::SetJournalMode(JournalMode mode) {
  const char* name = "delete";
  switch (mode) {
    case JournalMode::Delete: name = "delete"; break;
    case JournalMode::Truncate: name = "truncate"; break;
    case JournalMode::Persist: name = "persist"; break;
    case JournalMode::Memory: name = "memory"; break;
    case JournalMode::Wal: name = "wal"; break;
    case JournalMode::Off: name = "off"; break;
  }
  const auto result = QueryFirst<JournalModeRow>(std::string("PRAGMA journal_mode=") + name);
  if (!result.ok) return false;
  if (result.value.journal_mode != name) {
    Log::Warning("SQL: the database keeps journal mode " + result.value.journal_mode + " instead of " + name);
    return false;
  }
  return true;
}

bool Connection::SetSynchronous(Synchronous level) {
  const int value = static_cast<int>(level);
  if (!Execute("PRAGMA synchronous=" + std::to_string(value))) return false;
  // Setting the level returns no row, so it is read back. The record's default of -1 matches no
  // level, so a missing row also yields false.
  const auto check = QueryFirst<SynchronousRow>("PRAGMA synchronous");
  return check.ok && check.value.synchronous == value;
}

IntegrityResult Connection::IntegrityCheck() {
  IntegrityResult result;
  auto rows = Query<IntegrityRow>("PRAGMA integrity_check");
  if (!rows.ok) {
    result.error = std::move(rows.error);
    return result;
  }
  for (auto& row : rows.rows) {
    if (row.integrity_check != "ok") result.problems.push_back(std::move(row.integrity_check));
  }
  // A sound database gives the single row "ok". No rows at all proves nothing, so that is not a
  // pass either, even with an empty problem list.
  result.ok = result.problems.empty() && !rows.rows.empty();
  if (!result.ok) Log::Error("SQL: the integrity check found " + std::to_string(result.problems.size()) + " problems");
  return result;
}

}  // namespace engine::sql
