#include "playerdata/NumberText.h"

#include <cmath>
#include <limits>

namespace playerdata {

int32_t TruncateToInt32(double value) {
  if (!std::isfinite(value)) return std::numeric_limits<int32_t>::min();
  const double truncated = std::trunc(value);
  if (truncated < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      truncated > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(truncated);
}

}  // namespace playerdata
