/*
 * Holds the untemplated steps of the enum parse: ParsePart trims each comma-separated piece and
 * tries it as a number before it looks for a member name.
 */
#include "toolkit/basic/Enum.h"

#include <charconv>

namespace Quillmarsh::Basic {

std::string_view Enum::Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// The text must not be empty, since front() is read unchecked; ParsePart returns earlier when
// trimming leaves nothing.
std::optional<long long> Enum::ParseNumber(std::string_view text) {
  const char first = text.front();
  if (!(first == '-' || first == '+' || (first >= '0' && first <= '9'))) return std::nullopt;
  // from_chars accepts a leading minus but no plus.
  if (first == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so "12a" is no number.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Quillmarsh::Basic
