#pragma once
// One prepared statement on the server's database, for use inside ServerDatabase::With: "?"
// parameters bound by position (from 1), rows stepped one by one, finalised when it goes. A
// statement that does not prepare reads as false (the error is logged).

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class SqlStatement {
 public:
  SqlStatement(sqlite3* db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  explicit operator bool() const { return statement_ != nullptr; }

  SqlStatement& Bind(int index, std::string_view text);
  SqlStatement& Bind(int index, int64_t value);
  // True while a row is there to read.
  bool Step();
  // Runs a statement that returns no rows; false on an error (logged).
  bool Run();

  int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace server
