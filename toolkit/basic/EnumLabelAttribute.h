#pragma once
// Display labels attached to enumeration members. Declare them once after the enum, in the
// enum's namespace, as {member, "label"} pairs; members without a label may be left out:
//
//   enum class Grade { Low, High };
//   HAMSTER_ENUM_LABELS(Grade, {Low, "ふつう"}, {High, "すごい"})

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill {

struct EnumLabelAttribute {
  constexpr EnumLabelAttribute(const char* label) : Label(label) {}  // NOLINT: written as a plain text
  std::string_view Label;
};

template <class E>
using EnumLabels = std::vector<std::pair<E, EnumLabelAttribute>>;

}  // namespace Quill

#define HAMSTER_ENUM_LABELS(Type, ...) \
  [[maybe_unused]] inline const Quill::EnumLabels<Type>& HamsterEnumLabels(const Type*) { \
    static const Quill::EnumLabels<Type> labels = [] { \
      using enum Type; \
      return Quill::EnumLabels<Type>{__VA_ARGS__}; \
    }(); \
    return labels; \
  }
