/*
 * Neither function wraps around: one falls back to the lowest int32, the other to no value.
 */
#include "playerdata/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace playerdata {

int32_t TruncateToInt32(double value) {
  if (!std::isfinite(value)) return std::numeric_limits<int32_t>::min();
  const double truncated = std::trunc(value);
  // Checked before the cast, which is undefined outside the range. Truncating first lets
  // 2147483647.9 pass as 2147483647.
  if (truncated < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      truncated > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(truncated);
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars takes no plus sign; this digit test keeps "+-5" from reading as -5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace playerdata
