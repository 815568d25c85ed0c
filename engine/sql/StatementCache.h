#pragma once
// Prepared statements of one connection, kept by their SQL text and reused, the least recently
// used one finalized first when the cache is full.

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sql {

class StatementCache {
 public:
  explicit StatementCache(std::size_t capacity);
  ~StatementCache();
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // The statement for `sql`, prepared on first use. Refuses (nullptr and an error) text that holds
  // no statement or more than one, and statements with named or numbered parameters.
  sqlite3_stmt* Get(sqlite3* db, std::string_view sql, std::string& error);
  void Clear();
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string sql;
    sqlite3_stmt* statement;
  };
  std::size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace engine::sql
