/*
 * Shared arithmetic for integer points: float truncation with clamping, a hash and a text form.
 */
#include "toolkit/placement/PointMath.h"

#include <cmath>
#include <limits>

#include "toolkit/Debug.h"

namespace toolkit::point {

int32_t Truncate(float value) {
  // 2^31 is exactly representable; every float below it truncates into range.
  constexpr float kLimit = 2147483648.0f;
  // NaN is tested first because it compares false with both limits and would otherwise reach the
  // cast.
  if (std::isnan(value)) {
    Debug::LogWarning("Point: a coordinate that is not a number becomes 0");
    return 0;
  }
  if (value >= kLimit || value < -kLimit) {
    Debug::LogWarning("Point: a coordinate outside the 32-bit range is clamped");
    return value > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(value);
}

int32_t Hash(int32_t x, int32_t y) {
  // Unsigned arithmetic makes the wrap-around defined. For (3, -4) the sum is 0xFFFFFFFF and the
  // difference 7, so the hash is -8.
  const auto ux = static_cast<uint32_t>(x);
  const auto uy = static_cast<uint32_t>(y);
  return static_cast<int32_t>((ux + uy) ^ (ux - uy));
}

std::string Text(int32_t x, int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace toolkit::point
