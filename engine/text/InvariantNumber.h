#pragma once
// Numbers as text in one form whatever the machine's locale: "." as the decimal mark, no group
// separators. Formatting gives the shortest text that reads back as the same value ("0.1" for
// 0.1f, "1e+20", "inf", "-inf", "nan"); parsing takes what formatting gives, and also a leading "+",
// white space around the number, and "Infinity" / "-Infinity" / "NaN" in any case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

class InvariantNumber {
 public:
  static std::string Format(float value);
  static std::string Format(double value);

  // Nothing when the text is not wholly one number, or the number is out of range.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
};

}  // namespace engine::text
