#pragma once
// A value handed over as "any object" (form pairs, extra dialog values): absent, or a value kept
// by its text form (toolkit/basic/TextForm.h: texts as they are, numbers in invariant decimal,
// bools as "True"/"False"). A null text counts as absent.
//
//   std::vector<toolkit::ObjectValue> pairs{"count", 3, "name", std::nullopt};

#include <cstddef>
#include <optional>
#include <string>

#include "toolkit/basic/TextForm.h"

namespace toolkit {

class ObjectValue {
 public:
  ObjectValue() = default;
  ObjectValue(std::nullopt_t) {}  // NOLINT: reads like a null argument
  ObjectValue(std::nullptr_t) {}  // NOLINT
  template <HasTextForm T>
  ObjectValue(const T& value) : text_(TextForm(value)) {}  // NOLINT: any value goes in as it is

  bool isAbsent() const { return !text_.has_value(); }
  // The text form; empty when absent.
  const std::optional<std::string>& text() const { return text_; }

  bool operator==(const ObjectValue&) const = default;

 private:
  std::optional<std::string> text_;
};

}  // namespace toolkit
