#pragma once
// Reads the label attached to an enumeration member (EnumLabelAttribute.h).

#include <concepts>
#include <optional>
#include <string>

#include "toolkit/Debug.h"
#include "toolkit/basic/EnumLabelAttribute.h"

namespace Quill {

class Ext {
 public:
  // The member's label; nothing, with an error line, when the member has none.
  template <class E>
    requires requires { { HamsterEnumLabels(static_cast<const E*>(nullptr)) } -> std::same_as<const EnumLabels<E>&>; }
  static std::optional<std::string> ToLabel(E value) {
    for (const auto& [member, attribute] : HamsterEnumLabels(static_cast<const E*>(nullptr))) {
      if (member == value) return std::string(attribute.Label);
    }
    Debug::LogError("属性が設定されていません。");
    return std::nullopt;
  }
};

}  // namespace Quill
