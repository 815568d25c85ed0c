#pragma once
// Reads the label attached to an enumeration member (EnumLabelAttribute.h), and checks a value
// against a condition.

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/Debug.h"
#include "toolkit/basic/EnumLabelAttribute.h"

namespace Quill {

class Ext {
 public:
  // The member's label; nothing, with an error line, when the member has none.
  template <class E>
    requires requires {
      { HamsterEnumLabels(static_cast<const E*>(nullptr)) } -> std::same_as<const EnumLabels<E>&>;
    }
  static std::optional<std::string> ToLabel(E value) {
    for (const auto& [member, attribute] : HamsterEnumLabels(static_cast<const E*>(nullptr))) {
      if (member == value) return std::string(attribute.Label);
    }
    Debug::LogError("属性が設定されていません。");
    return std::nullopt;
  }

  // The value unchanged, or, when the predicate holds for it, nothing and the failure's text as an
  // error line (the failure is reported to the caller as a result, never thrown).
  template <class T, class Predicate>
  static std::optional<T> ThrowIf(T value, Predicate&& predicate, const std::string& failure) {
    if (std::forward<Predicate>(predicate)(value)) {
      Debug::LogError(failure);
      return std::nullopt;
    }
    return value;
  }
};

}  // namespace Quill
