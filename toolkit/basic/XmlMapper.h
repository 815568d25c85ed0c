#pragma once
// Reads an XML document into a declared record (engine/json/Record.h), the way an XML object
// reader maps elements onto members: the root element is named after the record's type, each
// field is read from the first child element of its name (others are skipped, a missing one
// keeps the field's default), lists take every child element in order, nested records recurse.
// Texts stay as written; bools are "true"/"false"/"1"/"0"; numbers are invariant decimal (and
// "INF", "-INF", "NaN" for floats); enums are member names (HAMSTER_ENUM). Any text that does not
// fit its field fails the whole read, with a message naming the element.

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/Record.h"
#include "toolkit/basic/EnumMembers.h"
#include "toolkit/basic/TypeName.h"
#include "toolkit/basic/XmlElement.h"

namespace toolkit::xml {

template <class T>
struct Result {
  bool ok = false;
  T value{};
  std::string error;
  explicit operator bool() const { return ok; }
};

namespace detail {

std::string_view Trim(std::string_view text);
bool ReadBool(std::string_view text, bool& out);
bool ReadDouble(std::string_view text, double& out);

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
bool Read(const Element& element, T& out, std::string& error) {
  const auto fail = [&](std::string_view expected) {
    error = "XML: <" + element.name + "> holds \"" + element.text + "\", not " + std::string(expected);
    return false;
  };
  if constexpr (std::is_same_v<T, bool>) {
    return ReadBool(Trim(element.text), out) || fail("true or false");
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(toolkit::DeclaredEnum<T>, "an enum read from XML needs HAMSTER_ENUM");
    const std::string_view name = Trim(element.text);
    for (const auto& member : toolkit::MembersOf<T>()) {
      if (member.name == name) {
        out = member.value;
        return true;
      }
    }
    return fail("a member name");
  } else if constexpr (std::is_integral_v<T>) {
    std::string_view text = Trim(element.text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return (!text.empty() && ec == std::errc{} && end == text.data() + text.size()) || fail("a whole number in range");
  } else if constexpr (std::is_floating_point_v<T>) {
    double value = 0;
    if (!ReadDouble(Trim(element.text), value)) return fail("a number");
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
      return fail("a number in range");
    }
    out = static_cast<T>(value);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = element.text;
    return true;
  } else if constexpr (engine::record::IsOptional<T>::value) {
    typename T::value_type value{};
    if (!Read(element, value, error)) return false;
    out = std::move(value);
    return true;
  } else if constexpr (engine::record::IsVector<T>::value) {
    T list;
    for (const auto& child : element.children) {
      typename T::value_type item{};
      if (!Read(child, item, error)) return false;
      list.push_back(std::move(item));
    }
    out = std::move(list);
    return true;
  } else if constexpr (engine::record::Record<T>) {
    bool ok = true;
    engine::record::ForEachField<T>([&](const auto& field) {
      if (!ok) return;
      if (const Element* child = element.Child(field.name)) ok = Read(*child, out.*(field.pointer), error);
    });
    return ok;
  } else {
    static_assert(kUnsupported<T>, "this field type has no XML mapping");
    return false;
  }
}

}  // namespace detail

template <engine::record::Record T>
Result<T> FromXml(std::string_view document) {
  Result<T> result;
  Element root;
  if (!Parse(document, root, result.error)) return result;
  const std::string expected = toolkit::ShortTypeName<T>();
  if (root.name != expected) {
    result.error = "XML: <" + root.name + "> was not expected; the root of a " + expected + " is <" + expected + ">";
    return result;
  }
  T record{};
  if (!detail::Read(root, record, result.error)) return result;
  result.value = std::move(record);
  result.ok = true;
  return result;
}

}  // namespace toolkit::xml
