/*
 * Turns seconds into clock text, dropping the fraction and treating negative input as zero: 3725.9
 * gives 01:02:05.
 */
#include "cage/TimeText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace cagetext {

std::string HoursMinutesSeconds(float seconds) {
  const auto whole = static_cast<int64_t>(std::max(seconds, 0.0f));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 60),
                static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
  return text;
}

}  // namespace cagetext
