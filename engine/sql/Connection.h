#pragma once
// A connection to one SQLite database file. Statements take "?" parameters only, bound from the
// call's arguments (see engine/sql/Param.h); rows come back as declared records (see
// engine/sql/RowMapper.h). Every SQLite error, and every row that does not fit its record, becomes
// a failed result whose error text is also written to the log; nothing is thrown.
//
//   engine::sql::Connection db;
//   db.Open(folder / "save.bytes");
//   auto stages = db.Query<Tbl_Stage>("SELECT * FROM Tbl_Stage WHERE Game_Mode = ?", mode);
//   auto one = db.QueryFirst<Tbl_Utility>("select state01 as id from Tbl_User_Item where item_id = ?", id);
//   db.Execute("INSERT INTO Tbl_Stage VALUES(?, ?, ?)", mode, stage, stars);
//
// Statements are prepared once per text and reused. A connection belongs to one thread at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/Record.h"
#include "engine/sql/Param.h"
#include "engine/sql/Results.h"
#include "engine/sql/Row.h"
#include "engine/sql/RowMapper.h"

namespace engine::sql {

struct OpenOptions {
  bool create = true;     // make the file when it does not exist
  bool readOnly = false;  // open for reading only (create is then ignored)
  bool trace = false;     // log the text of every statement run (never the parameter values)
  int busyTimeoutMs = 1000;
  std::size_t statementCacheSize = 64;
};

enum class BeginMode { Deferred, Immediate, Exclusive };
enum class JournalMode { Delete, Truncate, Persist, Memory, Wal, Off };
enum class Synchronous { Off = 0, Normal = 1, Full = 2, Extra = 3 };

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;

  // Opens the file; false (and a log line) when it cannot be opened or a database is already open.
  bool Open(const std::filesystem::path& file, const OpenOptions& options = {});
  void Close();
  bool IsOpen() const;
  void SetTrace(bool trace);

  // Every row as a T.
  template <record::Record T, class... P>
  QueryResult<T> Query(std::string_view sql, const P&... params);
  // Every row that fits a T; a row that does not (text in an integer column, a number out of the
  // field's range) is left out and counted in `skipped`, with one warning for the whole query.
  template <record::Record T, class... P>
  QueryResult<T> QueryReadable(std::string_view sql, const P&... params);
  // The first row as a T, and whether there was one.
  template <record::Record T, class... P>
  FirstResult<T> QueryFirst(std::string_view sql, const P&... params);
  // Runs one statement; rows it returns are skipped.
  template <class... P>
  ExecResult Execute(std::string_view sql, const P&... params);
  // Runs several statements without parameters (schema set-up).
  ExecResult ExecuteScript(std::string_view sql);

  // Transactions by hand; engine/sql/Transaction.h wraps them in a guard. A failed Commit can leave
  // the transaction open (a busy database): roll it back then.
  bool Begin(BeginMode mode = BeginMode::Deferred);
  bool Commit();
  bool Rollback();  // true also when there was nothing to roll back
  bool InTransaction() const;

  std::int64_t LastInsertRowId() const;

  bool SetJournalMode(JournalMode mode);  // false when the database keeps another mode
  bool SetSynchronous(Synchronous level);
  IntegrityResult IntegrityCheck();

  // What a row callback tells the statement runner.
  enum class RowStep { Continue, Stop, Fail };
  struct RowSink {
    void* context = nullptr;
    RowStep (*call)(void* context, const Row& row, std::string& error) = nullptr;
  };

  // The runner behind the calls above: prepares or reuses the statement, binds the parameters,
  // steps through the rows. On failure logs and returns false with `error` set.
  bool Run(std::string_view sql, std::span<const Param> params, RowSink sink, std::int64_t* changes,
           std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

template <record::Record T, class... P>
QueryResult<T> Connection::Query(std::string_view sql, const P&... params) {
  const std::array<Param, sizeof...(P)> bound{ToParam(params)...};
  struct Context {
    QueryResult<T>* result;
    RowMapper<T> mapper;
  } context{nullptr, {}};
  QueryResult<T> result;
  context.result = &result;
  const RowSink sink{&context, [](void* c, const Row& row, std::string& error) {
                       auto& ctx = *static_cast<Context*>(c);
                       T value{};
                       if (!ctx.mapper.Read(row, value, error)) return RowStep::Fail;
                       ctx.result->rows.push_back(std::move(value));
                       return RowStep::Continue;
                     }};
  result.ok = Run(sql, bound, sink, nullptr, result.error);
  if (!result.ok) result.rows.clear();
  return result;
}

// One warning for the rows a readable query left out.
void WarnSkippedRows(std::string_view sql, std::size_t skipped, const std::string& firstError);

template <record::Record T, class... P>
QueryResult<T> Connection::QueryReadable(std::string_view sql, const P&... params) {
  const std::array<Param, sizeof...(P)> bound{ToParam(params)...};
  struct Context {
    QueryResult<T>* result;
    RowMapper<T> mapper;
    std::string firstError;
  } context{nullptr, {}, {}};
  QueryResult<T> result;
  context.result = &result;
  const RowSink sink{&context, [](void* c, const Row& row, std::string&) {
                       auto& ctx = *static_cast<Context*>(c);
                       T value{};
                       std::string rowError;
                       if (ctx.mapper.Read(row, value, rowError)) {
                         ctx.result->rows.push_back(std::move(value));
                       } else {
                         if (ctx.result->skipped++ == 0) ctx.firstError = std::move(rowError);
                       }
                       return RowStep::Continue;
                     }};
  result.ok = Run(sql, bound, sink, nullptr, result.error);
  if (!result.ok) {
    result.rows.clear();
    result.skipped = 0;
  } else if (result.skipped > 0) {
    WarnSkippedRows(sql, result.skipped, context.firstError);
  }
  return result;
}

template <record::Record T, class... P>
FirstResult<T> Connection::QueryFirst(std::string_view sql, const P&... params) {
  const std::array<Param, sizeof...(P)> bound{ToParam(params)...};
  struct Context {
    FirstResult<T>* result;
    RowMapper<T> mapper;
  } context{nullptr, {}};
  FirstResult<T> result;
  context.result = &result;
  const RowSink sink{&context, [](void* c, const Row& row, std::string& error) {
                       auto& ctx = *static_cast<Context*>(c);
                       if (!ctx.mapper.Read(row, ctx.result->value, error)) return RowStep::Fail;
                       ctx.result->found = true;
                       return RowStep::Stop;
                     }};
  result.ok = Run(sql, bound, sink, nullptr, result.error);
  if (!result.ok) result = FirstResult<T>{false, false, T{}, std::move(result.error)};
  return result;
}

template <class... P>
ExecResult Connection::Execute(std::string_view sql, const P&... params) {
  const std::array<Param, sizeof...(P)> bound{ToParam(params)...};
  ExecResult result;
  result.ok = Run(sql, bound, RowSink{}, &result.changes, result.error);
  return result;
}

}  // namespace engine::sql
