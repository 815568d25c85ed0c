#pragma once
// One result row of a running statement, and the rules that turn a column into a record field.

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/Record.h"
#include "engine/sql/Param.h"

struct sqlite3_stmt;

namespace engine::sql {

enum class ColumnType { Integer, Real, Text, Blob, Null };

class Row {
 public:
  explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

  int ColumnCount() const;
  std::string_view ColumnName(int column) const;
  ColumnType Type(int column) const;
  std::int64_t Int64(int column) const;
  double Double(int column) const;
  std::string_view Text(int column) const;  // numbers as SQLite writes them
  std::span<const std::uint8_t> Bytes(int column) const;

 private:
  sqlite3_stmt* statement_;
};

// Column to field rules (NULL is handled by ReadField):
// - integers and enums take INTEGER values in range, and REAL values that are whole and in range;
// - bool takes what an integer takes, true when it is not 0;
// - float and double take INTEGER and REAL values;
// - std::string takes TEXT, and INTEGER or REAL values as their decimal text;
// - Blob takes BLOB and the bytes of TEXT.
// Anything else is a mapping error, described in `error`.
bool ReadInteger(const Row& row, int column, std::int64_t& out, std::string& error);
bool ReadReal(const Row& row, int column, double& out, std::string& error);
bool ReadText(const Row& row, int column, std::string& out, std::string& error);
bool ReadBlob(const Row& row, int column, Blob& out, std::string& error);

template <class M>
inline constexpr bool kIsColumnField = std::is_arithmetic_v<M> || std::is_enum_v<M> || std::is_same_v<M, std::string> ||
                                       std::is_same_v<M, Blob>;

template <class M>
inline constexpr bool kIsColumnFieldOrOptional = kIsColumnField<M>;
template <class M>
inline constexpr bool kIsColumnFieldOrOptional<std::optional<M>> = kIsColumnField<M>;

// Fills one field from one column: NULL leaves the field as it is (an optional becomes empty).
template <class M>
bool ReadField(const Row& row, int column, M& out, std::string& error) {
  if (row.Type(column) == ColumnType::Null) {
    if constexpr (record::IsOptional<M>::value) out.reset();
    return true;
  }
  if constexpr (record::IsOptional<M>::value) {
    typename M::value_type value{};
    if (!ReadField(row, column, value, error)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (std::is_same_v<M, bool>) {
    std::int64_t value = 0;
    if (!ReadInteger(row, column, value, error)) return false;
    out = value != 0;
    return true;
  } else if constexpr (std::is_enum_v<M>) {
    std::underlying_type_t<M> value{};
    if (!ReadField(row, column, value, error)) return false;
    out = static_cast<M>(value);
    return true;
  } else if constexpr (std::is_integral_v<M>) {
    std::int64_t value = 0;
    if (!ReadInteger(row, column, value, error)) return false;
    if (!std::in_range<M>(value)) {
      error = "integer " + std::to_string(value) + " does not fit the field";
      return false;
    }
    out = static_cast<M>(value);
    return true;
  } else if constexpr (std::is_floating_point_v<M>) {
    double value = 0;
    if (!ReadReal(row, column, value, error)) return false;
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<M>::max())) {
      error = "number does not fit the field";
      return false;
    }
    out = static_cast<M>(value);
    return true;
  } else if constexpr (std::is_same_v<M, std::string>) {
    return ReadText(row, column, out, error);
  } else {
    static_assert(std::is_same_v<M, Blob>, "this field type has no column mapping");
    return ReadBlob(row, column, out, error);
  }
}

}  // namespace engine::sql
