#pragma once
// Fills records from result rows by column name. Each column goes to the field of the same name
// (an exact match first, then one that differs only in ASCII case, as SQL names do); columns
// without such a field, and fields of kinds that have no column form (lists, nested records), are
// ignored. Aliases work as any other column name: "select state01 as id" fills the field `id`.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/json/Record.h"
#include "engine/sql/Row.h"

namespace engine::sql {

bool SameNameIgnoringCase(std::string_view a, std::string_view b);

template <record::Record T>
class RowMapper {
 public:
  // Reads one row into `out`. The columns are matched to fields on the first row; every row of one
  // statement has the same columns.
  bool Read(const Row& row, T& out, std::string& error) {
    if (!bound_) Bind(row);
    for (std::size_t column = 0; column < setters_.size(); ++column) {
      const Entry* entry = setters_[column];
      if (entry == nullptr) continue;
      if (!entry->set(row, static_cast<int>(column), out, error)) {
        error = "column \"" + std::string(row.ColumnName(static_cast<int>(column))) + "\": " + error;
        return false;
      }
    }
    return true;
  }

 private:
  using Setter = bool (*)(const Row&, int, T&, std::string&);
  struct Entry {
    std::string_view name;
    Setter set;  // nullptr for a field with no column form
  };

  template <std::size_t I>
  static bool Set(const Row& row, int column, T& out, std::string& error) {
    constexpr auto field = std::get<I>(record::FieldsOf<T>());
    return ReadField(row, column, out.*(field.pointer), error);
  }

  template <std::size_t I>
  static constexpr Entry MakeEntry() {
    constexpr auto field = std::get<I>(record::FieldsOf<T>());
    using Member = typename decltype(field)::MemberType;
    if constexpr (kIsColumnFieldOrOptional<Member>) {
      return Entry{field.name, &Set<I>};
    } else {
      return Entry{field.name, nullptr};
    }
  }

  template <std::size_t... I>
  static constexpr std::array<Entry, sizeof...(I)> MakeEntries(std::index_sequence<I...>) {
    return {MakeEntry<I>()...};
  }

  static constexpr auto kEntries = MakeEntries(std::make_index_sequence<record::FieldCount<T>>{});

  void Bind(const Row& row) {
    bound_ = true;
    setters_.assign(static_cast<std::size_t>(row.ColumnCount()), nullptr);
    for (std::size_t column = 0; column < setters_.size(); ++column) {
      const std::string_view name = row.ColumnName(static_cast<int>(column));
      const Entry* match = nullptr;
      for (const Entry& entry : kEntries) {
        if (entry.name == name) {
          match = &entry;
          break;
        }
        if (match == nullptr && SameNameIgnoringCase(entry.name, name)) match = &entry;
      }
      if (match != nullptr && match->set != nullptr) setters_[column] = match;
    }
  }

  bool bound_ = false;
  std::vector<const Entry*> setters_;  // per column: the field it fills, or nullptr
};

}  // namespace engine::sql
