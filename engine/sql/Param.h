#pragma once
// A "?" parameter of a statement: null, integer, real, text or blob. Parameters are views: what
// they point at must live until the call that binds them returns (any argument of Query or
// Execute does).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/json/Record.h"

namespace engine::sql {

using Blob = std::vector<std::uint8_t>;

struct Null {};

struct BlobView {
  std::span<const std::uint8_t> bytes;
};

using Param = std::variant<Null, std::int64_t, double, std::string_view, BlobView>;

template <class T>
inline constexpr bool kNoParamForType = false;

// bool and every integer or enum type bind as integers, float and double as reals, anything that
// is a text as text, Blob (or a byte span) as a blob, nullptr / std::nullopt / Null as null, and
// std::optional<T> as its value or null.
template <class T>
Param ToParam(const T& value) {
  if constexpr (std::is_same_v<T, Null> || std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::nullopt_t>) {
    return Null{};
  } else if constexpr (std::is_same_v<T, bool>) {
    return std::int64_t{value ? 1 : 0};
  } else if constexpr (std::is_enum_v<T>) {
    return ToParam(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(sizeof(T) < 8 || std::is_signed_v<T>, "a 64-bit unsigned value does not fit an SQLite integer");
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    if (value == nullptr) return Null{};
    return std::string_view(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string_view(value);
  } else if constexpr (std::is_convertible_v<const T&, std::span<const std::uint8_t>>) {
    return BlobView{std::span<const std::uint8_t>(value)};
  } else if constexpr (record::IsOptional<T>::value) {
    if (!value) return Null{};
    return ToParam(*value);
  } else {
    static_assert(kNoParamForType<T>, "this type cannot be bound as an SQL parameter");
    return Null{};
  }
}

}  // namespace engine::sql
