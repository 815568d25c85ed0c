/*
 * Turns element text into bools and doubles for the field reader: Trim cuts the outer whitespace
 * first, then ReadBool or ReadDouble must match everything that is left and returns false
 * otherwise.
 */
#include "toolkit/basic/XmlMapper.h"

namespace toolkit::xml::detail {

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool ReadBool(std::string_view text, bool& out) {
  if (text == "true" || text == "1") out = true;
  else if (text == "false" || text == "0") out = false;
  else return false;
  return true;
}

bool ReadDouble(std::string_view text, double& out) {
  if (text == "INF") out = std::numeric_limits<double>::infinity();
  else if (text == "-INF") out = -std::numeric_limits<double>::infinity();
  else if (text == "NaN") out = std::numeric_limits<double>::quiet_NaN();
  else {
    // from_chars accepts a minus sign but no plus, so "+2.5" is read as "2.5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    // "1.5x" fails because parsing stops at the x, and "1e999" because ec reports it out of range.
    return !text.empty() && ec == std::errc{} && end == text.data() + text.size();
  }
  return true;
}

}  // namespace toolkit::xml::detail
