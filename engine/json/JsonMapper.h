#pragma once
// Maps JSON objects onto declared records (engine/json/Record.h) and records onto JSON.
//
// Reading, member by member of the record's declaration:
// - members are matched to fields by exact, case-sensitive name; members without a field are skipped;
// - a field whose member is missing keeps the value it already had (the struct's default);
// - a member that is null leaves the field as it was, except that std::optional becomes empty;
//   a null element of an array, or value of an object, gives a default-constructed element;
// - bool takes true/false only; integers take JSON integers in the field's range, and whole-valued
//   numbers such as 3.0 (3.5 or 1e30 is an error); float and double take any number; std::string
//   takes strings only. A number written as a string ("12") is an error, and so is a string field
//   given a number;
// - nested objects fill nested records, arrays fill std::vector, objects fill std::map<std::string, T>.
// Any member of the wrong kind, a text that does not parse, or a top level that is not an object
// fails the whole mapping: the result holds ok = false, a default value and an error that names the
// member ("member \"list[2].id\": expected an integer, got string"). No exception leaves these calls.
//
// Writing gives every declared field in declaration order; an empty optional is written as null,
// floats with their shortest decimal form (0.1f as 0.1), NaN and infinities as null, and text that
// is not valid UTF-8 with U+FFFD in place of the bad bytes.

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/json/Record.h"

namespace engine::json {

template <class T>
struct Result {
  bool ok = false;
  T value{};
  std::string error;  // empty when ok
  explicit operator bool() const { return ok; }
};

namespace detail {

// Where a value sits in the document; turned into text only when a mapping error is reported.
struct Path {
  const Path* parent = nullptr;
  std::string_view member;
  std::size_t index = 0;
  bool isIndex = false;
  std::string ToString() const;
};

bool Fail(std::string& error, const Path& path, std::string_view expected, const nlohmann::json& got);
bool ParseText(std::string_view text, nlohmann::json& out, std::string& error);
double FloatToJson(float value);
std::string Dump(const nlohmann::ordered_json& value);

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
bool Read(const nlohmann::json& j, T& out, const Path& path, std::string& error);

template <class I>
bool ReadInteger(const nlohmann::json& j, I& out, const Path& path, std::string& error) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (!std::in_range<I>(v)) return Fail(error, path, "an integer in range", j);
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (!std::in_range<I>(v)) return Fail(error, path, "an integer in range", j);
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // 2^63 is the first double past the int64 range.
    if (!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
      return Fail(error, path, "an integer", j);
    }
    const auto v = static_cast<std::int64_t>(d);
    if (!std::in_range<I>(v)) return Fail(error, path, "an integer in range", j);
    out = static_cast<I>(v);
    return true;
  }
  return Fail(error, path, "an integer", j);
}

template <record::Record T>
bool ReadRecord(const nlohmann::json& j, T& out, const Path& path, std::string& error) {
  if (!j.is_object()) return Fail(error, path, "an object", j);
  bool ok = true;
  record::ForEachField<T>([&](const auto& field) {
    if (!ok) return;
    const auto it = j.find(field.name);
    if (it == j.end()) return;
    const Path child{&path, field.name};
    ok = Read(*it, out.*(field.pointer), child, error);
  });
  return ok;
}

template <class T>
bool Read(const nlohmann::json& j, T& out, const Path& path, std::string& error) {
  if (j.is_null()) {
    if constexpr (record::IsOptional<T>::value) out.reset();
    return true;
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return Fail(error, path, "true or false", j);
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(j, raw, path, error)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(j, out, path, error);
  } else if constexpr (std::is_same_v<T, float>) {
    if (!j.is_number()) return Fail(error, path, "a number", j);
    const double d = j.get<double>();
    if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38)
      return Fail(error, path, "a number in float range", j);
    out = static_cast<float>(d);
    return true;
  } else if constexpr (std::is_same_v<T, double>) {
    if (!j.is_number()) return Fail(error, path, "a number", j);
    out = j.get<double>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return Fail(error, path, "a string", j);
    out = j.get_ref<const std::string&>();
    return true;
  } else if constexpr (record::IsOptional<T>::value) {
    typename T::value_type value{};
    if (!Read(j, value, path, error)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (record::IsVector<T>::value) {
    if (!j.is_array()) return Fail(error, path, "an array", j);
    T list;
    list.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      const Path child{&path, {}, i, true};
      if (!Read(j[i], element, child, error)) return false;
      list.push_back(std::move(element));
    }
    out = std::move(list);
    return true;
  } else if constexpr (record::IsStringMap<T>::value) {
    if (!j.is_object()) return Fail(error, path, "an object", j);
    T map;
    for (const auto& [key, item] : j.items()) {
      typename T::mapped_type value{};
      const Path child{&path, key};
      if (!Read(item, value, child, error)) return false;
      map.emplace(key, std::move(value));
    }
    out = std::move(map);
    return true;
  } else if constexpr (record::Record<T>) {
    return ReadRecord(j, out, path, error);
  } else {
    static_assert(kUnsupported<T>, "this field type has no JSON mapping");
    return false;
  }
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (record::IsOptional<T>::value) {
    return value ? Write(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (record::IsVector<T>::value) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(Write(static_cast<const typename T::value_type&>(element)));
    return array;
  } else if constexpr (record::IsStringMap<T>::value) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value) object[key] = Write(item);
    return object;
  } else if constexpr (record::Record<T>) {
    auto object = nlohmann::ordered_json::object();
    record::ForEachField<T>([&](const auto& field) { object[std::string(field.name)] = Write(value.*(field.pointer)); });
    return object;
  } else {
    static_assert(kUnsupported<T>, "this field type has no JSON mapping");
    return {};
  }
}

}  // namespace detail

// Maps an already parsed JSON value onto a new T.
template <record::Record T>
Result<T> FromJsonValue(const nlohmann::json& value) {
  Result<T> result;
  try {
    const detail::Path root;
    if (!value.is_object()) {
      detail::Fail(result.error, root, "an object", value);
      return result;
    }
    T record{};
    if (!detail::ReadRecord(value, record, root, result.error)) return result;
    result.value = std::move(record);
    result.ok = true;
  } catch (const std::exception& e) {
    result.error = std::string("JSON mapping failed: ") + e.what();
  }
  return result;
}

// Parses text and maps it onto a new T.
template <record::Record T>
Result<T> FromJson(std::string_view text) {
  nlohmann::json parsed;
  Result<T> result;
  if (!detail::ParseText(text, parsed, result.error)) return result;
  return FromJsonValue<T>(parsed);
}

// The record as a JSON value, fields in declaration order.
template <record::Record T>
nlohmann::ordered_json ToJsonValue(const T& record) {
  return detail::Write(record);
}

// The record as compact JSON text.
template <record::Record T>
std::string ToJson(const T& record) {
  return detail::Dump(ToJsonValue(record));
}

}  // namespace engine::json
