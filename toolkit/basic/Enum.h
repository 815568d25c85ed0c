#pragma once
// A tolerant enumeration parse: a member name (case-sensitive), a number, or names and numbers
// joined by "," (their values or-ed together), with spaces around them allowed. Anything else
// gives the fallback instead of an error.

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "toolkit/basic/EnumMembers.h"

namespace Quillmarsh::Basic {

class Enum {
 public:
  // On failure: the member with the lowest value, the values ordered as unsigned numbers.
  template <toolkit::DeclaredEnum T>
  static T Parse(std::string_view value) {
    return Parse<T>(value, Lowest<T>());
  }
  template <toolkit::DeclaredEnum T>
  static T Parse(const char* value) {
    return value == nullptr ? Lowest<T>() : Parse<T>(std::string_view(value));
  }
  template <toolkit::DeclaredEnum T>
  static T Parse(std::string_view value, T defaultValue) {
    using U = std::underlying_type_t<T>;
    U combined = 0;
    bool any = false;
    while (true) {
      const std::size_t comma = value.find(',');
      const std::optional<long long> part = ParsePart<T>(value.substr(0, comma));
      if (!part || !std::in_range<U>(*part)) return defaultValue;
      combined = static_cast<U>(combined | static_cast<U>(*part));
      any = true;
      if (comma == std::string_view::npos) break;
      value.remove_prefix(comma + 1);
    }
    return any ? static_cast<T>(combined) : defaultValue;
  }

 private:
  template <class T>
  static T Lowest() {
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
    const auto& members = toolkit::MembersOf<T>();
    if (members.empty()) return T{};
    return std::min_element(members.begin(), members.end(),
                            [](const auto& a, const auto& b) {
                              return static_cast<Unsigned>(a.value) < static_cast<Unsigned>(b.value);
                            })
        ->value;
  }

  // One name or number, as a value of the underlying type's width.
  template <class T>
  static std::optional<long long> ParsePart(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (const auto number = ParseNumber(text)) return number;
    for (const auto& member : toolkit::MembersOf<T>()) {
      if (member.name == text) return static_cast<long long>(member.value);
    }
    return std::nullopt;
  }

  static std::string_view Trim(std::string_view text);
  static std::optional<long long> ParseNumber(std::string_view text);
};

}  // namespace Quillmarsh::Basic
