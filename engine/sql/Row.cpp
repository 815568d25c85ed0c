/*
 * Reads columns of the current SQLite row and converts them to C++ values under stricter rules
 * than SQLite's own. The accessors pass straight to SQLite, which would quietly turn a text into
 * 0; the Read functions therefore check the stored type first and report a mismatch as an error
 * text, leaving the output untouched. Text and byte views point into SQLite's memory and hold only
 * until the statement moves on, is reset or the column is converted, so the Read functions copy
 * them.
 */
#include "engine/sql/Row.h"

#include <sqlite3.h>

namespace engine::sql {

int Row::ColumnCount() const { return sqlite3_column_count(statement_); }

std::string_view Row::ColumnName(int column) const {
  const char* name = sqlite3_column_name(statement_, column);
  return name ? std::string_view(name) : std::string_view();
}

ColumnType Row::Type(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return ColumnType::Integer;
    case SQLITE_FLOAT: return ColumnType::Real;
    case SQLITE_TEXT: return ColumnType::Text;
    case SQLITE_BLOB: return ColumnType::Blob;
    default: return ColumnType::Null;
  }
}

std::int64_t Row::Int64(int column) const { return sqlite3_column_int64(statement_, column); }

double Row::Double(int column) const { return sqlite3_column_double(statement_, column); }

std::string_view Row::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The size is asked for after the text, because fetching the text may convert the value and
  // change its length.
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

std::span<const std::uint8_t> Row::Bytes(int column) const {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both give an
  // empty span.
  return bytes ? std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(size)) : std::span<const std::uint8_t>();
}

namespace {

const char* TypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Integer: return "integer";
    case ColumnType::Real: return "real";
    case ColumnType::Text: return "text";
    case ColumnType::Blob: return "blob";
    case ColumnType::Null: return "null";
  }
  return "null";
}

bool Expected(std::string& error, const char* expected, ColumnType got) {
  error = std::string("expected ") + expected + ", got " + TypeName(got);
  return false;
}

}  // namespace

bool ReadInteger(const Row& row, int column, std::int64_t& out, std::string& error) {
  // The type is taken before any value is fetched, since a conversion can make SQLite's type
  // answer undefined.
  const ColumnType type = row.Type(column);
  if (type == ColumnType::Integer) {
    out = row.Int64(column);
    return true;
  }
  if (type == ColumnType::Real) {
    const double d = row.Double(column);
    // Whole reals are accepted: 3.0 becomes 3, while 3.5 fails. The lower bound, -2^63, fits 64
    // bits but 2^63 does not, hence >= on one side and < on the other; the cast would be undefined
    // outside them.
    if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
      out = static_cast<std::int64_t>(d);
      return true;
    }
    error = "expected an integer, got real " + std::to_string(d);
    return false;
  }
  return Expected(error, "an integer", type);
}

bool ReadReal(const Row& row, int column, double& out, std::string& error) {
  const ColumnType type = row.Type(column);
  if (type == ColumnType::Integer || type == ColumnType::Real) {
    // Integers beyond 2^53 may be rounded here, as a double cannot hold them all.
    out = row.Double(column);
    return true;
  }
  return Expected(error, "a number", type);
}

bool ReadText(const Row& row, int column, std::string& out, std::string& error) {
  const ColumnType type = row.Type(column);
  // Only blobs are refused. Numbers arrive as SQLite writes them, so 42 gives "42", and NULL gives
  // an empty string.
  if (type == ColumnType::Blob) return Expected(error, "text", type);
  out = row.Text(column);
  return true;
}

bool ReadBlob(const Row& row, int column, Blob& out, std::string& error) {
  const ColumnType type = row.Type(column);
  // Text is accepted and its bytes are copied as they are; unlike in ReadText, NULL is an error.
  if (type != ColumnType::Blob && type != ColumnType::Text) return Expected(error, "a blob", type);
  const auto bytes = row.Bytes(column);
  out.assign(bytes.begin(), bytes.end());
  return true;
}

}  // namespace engine::sql
