#pragma once
// The float-to-integer rule of the stored whole-second values.

#include <cstdint>

namespace playerdata {

// Truncates toward zero; infinities, NaN and values outside the 32-bit range give -2147483648
// (the stored form of an endless timer).
int32_t TruncateToInt32(double value);

}  // namespace playerdata
