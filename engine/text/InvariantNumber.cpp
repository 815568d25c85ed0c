/*
 * Converts numbers to and from text with to_chars and from_chars, which ignore the locale.
 * Formatting passes through one template for both floating types. Parsing first trims the text to
 * its number part and then demands that from_chars consume all of it, so partial matches give
 * nothing.
 */
#include "engine/text/InvariantNumber.h"

#include <charconv>
#include <system_error>
#include "engine/text/AsciiText.h"

namespace engine::text {
namespace {

template <class T>
std::string FormatFloating(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The number part of the text: white space trimmed, a leading "+" dropped (not before a "-").
std::optional<std::string_view> TrimmedNumberPart(std::string_view text) {
  while (!text.empty() && engine::text::IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && engine::text::IsAsciiSpace(text.back())) text.remove_suffix(1);
  // from_chars refuses a leading "+", so it is dropped here. Without the check for "-", "+-5"
  // would then read as -5; "++5" fails later, in from_chars.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
  const auto number = TrimmedNumberPart(text);
  if (!number) return std::nullopt;
  const std::string_view rest = *number;
  T value{};  // from_chars also reads "inf", "infinity" and "nan" in any case
  const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
  // Both checks are needed: "1e999" sets ec, while "1,5" converts to 1 without an error and is
  // caught by ptr stopping at the comma.
  if (result.ec != std::errc() || result.ptr != rest.data() + rest.size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  const auto number = TrimmedNumberPart(text);
  if (!number) return std::nullopt;
  T value{};
  // 2147483648 gives an error for a 32-bit T instead of wrapping. In base 10, "0x10" reads as 0
  // and stops at the "x", so it is refused.
  const auto result = std::from_chars(number->data(), number->data() + number->size(), value, 10);
  if (result.ec != std::errc() || result.ptr != number->data() + number->size()) return std::nullopt;
  return value;
}

}  // namespace

std::string InvariantNumber::Format(float value) { return FormatFloating(value); }
std::string InvariantNumber::Format(double value) { return FormatFloating(value); }

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) { return ParseFloating<float>(text); }
std::optional<double> InvariantNumber::ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<std::int32_t> InvariantNumber::ParseInt32(std::string_view text) {
  return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> InvariantNumber::ParseInt64(std::string_view text) {
  return ParseInteger<std::int64_t>(text);
}

}  // namespace engine::text
