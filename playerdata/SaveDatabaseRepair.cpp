#include "playerdata/SaveDatabaseRepair.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <system_error>
#include <vector>

#include "engine/Clock.h"
#include "engine/json/Record.h"
#include "playerdata/SaveRows.h"
#include "toolkit/Debug.h"
#include "toolkit/store/AtomicFile.h"

namespace fs = std::filesystem;

namespace playerdata {
namespace {

// The tables the save code reads and writes, each with the columns its row record names.
struct NeededTable {
  std::string name;
  std::vector<std::string> columns;
};

template <engine::record::Record Row>
NeededTable TableOf(const char* name) {
  NeededTable table{name, {}};
  engine::record::ForEachField<Row>([&](const auto& field) { table.columns.emplace_back(field.name); });
  return table;
}

const std::vector<NeededTable>& NeededTables() {
  static const std::vector<NeededTable> tables = {
      TableOf<Tbl_Stage>("Tbl_Stage"), TableOf<Tbl_Data_Int>("Tbl_Data_Int"), TableOf<Tbl_Data_Str>("Tbl_Data_Str"),
      TableOf<Tbl_Score>("Tbl_Score"), TableOf<Tbl_User_Item>("Tbl_User_Item")};
  return tables;
}

// The names are the save code's own (never outside text); quoted all the same.
std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The column names of a table in the given schema (none when it is missing); false, with the
// error, when they could not be read.
bool ReadColumns(engine::sql::Connection& db, const std::string& table, std::string_view schema,
                 std::vector<std::string>& names, std::string& error) {
  names.clear();
  const std::array<engine::sql::Param, 2> params{std::string_view(table), schema};
  const engine::sql::Connection::RowSink sink{&names, [](void* context, const engine::sql::Row& row, std::string&) {
                                                static_cast<std::vector<std::string>*>(context)->emplace_back(
                                                    row.Text(0));
                                                return engine::sql::Connection::RowStep::Continue;
                                              }};
  if (db.Run("SELECT name FROM pragma_table_info(?, ?)", params, sink, nullptr, error)) return true;
  names.clear();
  return false;
}

// The column names, or none when they do not read.
std::vector<std::string> ColumnsOf(engine::sql::Connection& db, const std::string& table, std::string_view schema) {
  std::vector<std::string> names;
  std::string error;
  ReadColumns(db, table, schema, names, error);
  return names;
}

// Only an error that says the file itself is broken makes it damaged; a busy or locked file, or
// one the system cannot read just now, is left as it is.
bool SaysDamaged(const std::string& error) {
  return error.find("malformed") != std::string::npos || error.find("not a database") != std::string::npos;
}

// The rowids of a damaged table that can still be listed: a read that breaks off at a damaged
// page goes on after it, skipping further each time, until two tries in a row find nothing new.
std::vector<int64_t> ReadableRowIds(engine::sql::Connection& damaged, const std::string& table) {
  constexpr int kResumes = 8;
  constexpr int kFruitlessTries = 2;
  int fruitless = 0;
  std::vector<int64_t> ids;
  const std::string sql = "SELECT rowid FROM " + Quoted(table) + " WHERE rowid > ? ORDER BY rowid";
  int64_t after = INT64_MIN;
  int64_t skip = 1;
  for (int attempt = 0; attempt <= kResumes; ++attempt) {
    std::string error;
    const std::array<engine::sql::Param, 1> params{after};
    const engine::sql::Connection::RowSink sink{&ids, [](void* context, const engine::sql::Row& row, std::string&) {
                                                  static_cast<std::vector<int64_t>*>(context)->push_back(row.Int64(0));
                                                  return engine::sql::Connection::RowStep::Continue;
                                                }};
    const std::size_t before = ids.size();
    if (damaged.Run(sql, params, sink, nullptr, error)) break;
    fruitless = ids.size() > before ? 0 : fruitless + 1;
    if (fruitless >= kFruitlessTries) break;
    const int64_t last = ids.empty() ? after : std::max(after, ids.back());
    if (last > INT64_MAX - skip) break;
    after = last == INT64_MIN ? 0 : last + skip;
    skip *= 16;
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

struct CopyCount {
  std::size_t copied = 0;
  std::size_t unread = 0;
  std::vector<std::string> lost;  // tables the damaged file no longer holds
};

// One row read from the damaged file, written to the fresh one as it is read.
struct RowCopy {
  engine::sql::Connection* fresh;
  const std::string* insert;
  bool written = false;
};

engine::sql::Connection::RowStep CopyRow(void* context, const engine::sql::Row& row, std::string&) {
  auto& copy = *static_cast<RowCopy*>(context);
  std::vector<engine::sql::Param> values;
  for (int column = 0; column < row.ColumnCount(); ++column) {
    switch (row.Type(column)) {
      case engine::sql::ColumnType::Integer: values.emplace_back(row.Int64(column)); break;
      case engine::sql::ColumnType::Real: values.emplace_back(row.Double(column)); break;
      case engine::sql::ColumnType::Text: values.emplace_back(row.Text(column)); break;
      case engine::sql::ColumnType::Blob: values.emplace_back(engine::sql::BlobView{row.Bytes(column)}); break;
      case engine::sql::ColumnType::Null: values.emplace_back(engine::sql::Null{}); break;
    }
  }
  std::string error;
  copy.written = copy.fresh->Run(*copy.insert, values, {}, nullptr, error);
  return engine::sql::Connection::RowStep::Stop;
}

// Copies every row of one table that still reads, in the columns both files have.
void CopyTable(engine::sql::Connection& damaged, engine::sql::Connection& fresh, const NeededTable& table,
               CopyCount& count) {
  const std::vector<std::string> present = ColumnsOf(damaged, table.name, "main");
  std::string columns;
  std::string marks;
  for (const std::string& column : table.columns) {
    if (std::find(present.begin(), present.end(), column) == present.end()) continue;
    columns += (columns.empty() ? "" : ", ") + Quoted(column);
    marks += marks.empty() ? "?" : ", ?";
  }
  if (columns.empty()) {
    count.lost.push_back(table.name);
    return;
  }
  const std::string select = "SELECT " + columns + " FROM " + Quoted(table.name) + " WHERE rowid = ?";
  const std::string insert = "INSERT INTO " + Quoted(table.name) + " (" + columns + ") VALUES (" + marks + ")";
  for (int64_t id : ReadableRowIds(damaged, table.name)) {
    RowCopy copy{&fresh, &insert};
    std::string error;
    const std::array<engine::sql::Param, 1> params{id};
    damaged.Run(select, params, {&copy, &CopyRow}, nullptr, error);
    ++(copy.written ? count.copied : count.unread);
  }
}

// A database file's journals travel with it, so that the file aside reads as it was.
constexpr std::array<const char*, 2> kJournals = {"-wal", "-journal"};

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path path = file;
  path += suffix;
  return path;
}

bool MoveDatabase(const fs::path& from, const fs::path& to, std::error_code& ec) {
  fs::rename(from, to, ec);
  if (ec) return false;
  for (const char* journal : kJournals) {
    std::error_code missing;
    if (fs::exists(WithSuffix(from, journal), missing))
      fs::rename(WithSuffix(from, journal), WithSuffix(to, journal), ec);
  }
  std::error_code ignored;
  fs::remove(WithSuffix(from, "-shm"), ignored);
  return !ec;
}

}  // namespace

std::string SaveDatabaseRepair::Problem(engine::sql::Connection& db) {
  const auto unchecked = [](const std::string& error) {
    Debug::LogWarning("SaveDatabase: the save database could not be checked (" + error.substr(0, 200) +
                      "); it is used as it is");
    return std::string();
  };
  const engine::sql::IntegrityResult integrity = db.IntegrityCheck();
  if (!integrity.ok) {
    if (!integrity.error.empty()) {
      if (!SaysDamaged(integrity.error)) return unchecked(integrity.error);
      return "it does not read (" + integrity.error.substr(0, 200) + ")";
    }
    return "the integrity check failed (" +
           (integrity.problems.empty() ? std::string("no result") : integrity.problems.front().substr(0, 200)) + ")";
  }
  for (const NeededTable& table : NeededTables()) {
    std::vector<std::string> present;
    std::string error;
    if (!ReadColumns(db, table.name, "main", present, error)) {
      if (!SaysDamaged(error)) return unchecked(error);
      return "the table " + table.name + " does not read (" + error.substr(0, 200) + ")";
    }
    if (present.empty()) return "the table " + table.name + " is missing";
    for (const std::string& column : table.columns) {
      if (std::find(present.begin(), present.end(), column) == present.end())
        return "the table " + table.name + " lacks the column " + column;
    }
  }
  return {};
}

fs::path SaveDatabaseRepair::AsidePath(const fs::path& working) {
  const std::string stamp = engine::Clocks::LocalNow().Format("yyyy-MM-dd-HHmmss");
  fs::path aside = WithSuffix(working, (".damaged-" + stamp).c_str());
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n)
    aside = WithSuffix(working, (".damaged-" + stamp + "-" + std::to_string(n)).c_str());
  return aside;
}

bool SaveDatabaseRepair::Repair(const fs::path& working, std::string_view shipped, const std::string& problem) {
  const fs::path aside = AsidePath(working);
  std::error_code ec;
  if (!MoveDatabase(working, aside, ec)) {
    Debug::LogError("SaveDatabase: the save database is damaged (" + problem +
                    ") and could not be moved aside: " + ec.message() + "; it is not used");
    return false;
  }
  std::string error;
  if (!toolkit::WriteFileAtomically(working, shipped, error)) {
    std::error_code back;
    MoveDatabase(aside, working, back);
    Debug::LogError("SaveDatabase: the save database is damaged (" + problem +
                    ") and no fresh one could be made: " + error + "; it is not used");
    return false;
  }

  CopyCount count;
  {
    engine::sql::Connection fresh;
    engine::sql::Connection damaged;
    // With the schema writable, a schema that names pages past the end of a cut file still
    // loads, so the tables whose pages remain can be read.
    if (fresh.Open(working, {.create = false}) && damaged.Open(aside, {.create = false}) &&
        damaged.ExecuteScript("PRAGMA writable_schema = ON;").ok && fresh.Begin()) {
      for (const NeededTable& table : NeededTables()) CopyTable(damaged, fresh, table, count);
      if (!fresh.Commit()) fresh.Rollback();
    }
  }
  std::string lost;
  for (const std::string& table : count.lost) lost += (lost.empty() ? "" : ", ") + table;
  Debug::LogError("SaveDatabase: the save database was damaged (" + problem + "); it is kept as " +
                  aside.filename().string() + ", a fresh one took its place with the " + std::to_string(count.copied) +
                  " rows that still read (" + std::to_string(count.unread) + " did not" +
                  (lost.empty() ? std::string() : "; lost tables made anew: " + lost) + ")");
  return true;
}

}  // namespace playerdata
