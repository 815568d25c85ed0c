/*
 * Writes floating-point numbers as text that does not depend on the locale.
 */
#include "toolkit/basic/TextForm.h"

#include <charconv>
#include <cmath>

namespace toolkit {

std::string FloatText(double value, bool singlePrecision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // Narrowing back to float gives the float's own shortest digits: 0.1f becomes 0.1, not
  // 0.10000000149011612.
  const auto result = singlePrecision ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                                      : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace toolkit
