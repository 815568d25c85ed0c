#pragma once
// What the connection's calls give back. A failed call has ok = false and the error text, which
// the connection has also written to the log.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::sql {

struct ExecResult {
  bool ok = false;
  std::int64_t changes = 0;  // rows inserted, updated or deleted by the statement
  std::string error;
  explicit operator bool() const { return ok; }
};

template <class T>
struct QueryResult {
  bool ok = false;
  std::vector<T> rows;  // empty when the query failed
  std::string error;
  std::size_t skipped = 0;  // rows left out because they did not fit the record (QueryReadable)
  explicit operator bool() const { return ok; }
  // The query ran and every row it found is in `rows`: an empty list then means "no row".
  bool Whole() const { return ok && skipped == 0; }
};

template <class T>
struct FirstResult {
  bool ok = false;
  bool found = false;  // a row came back
  T value{};           // that row, or a default record
  std::string error;
  explicit operator bool() const { return ok; }
};

struct IntegrityResult {
  bool ok = false;                    // the check ran and found nothing wrong
  std::vector<std::string> problems;  // what the check reported when it found something
  std::string error;                  // why the check could not run
  explicit operator bool() const { return ok; }
};

}  // namespace engine::sql
