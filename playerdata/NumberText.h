#pragma once
// The float-to-integer rule of the stored whole-second values, and the strict reading of the
// numbers in the save record's list texts.

#include <cstdint>
#include <optional>
#include <string_view>

namespace playerdata {

// Truncates toward zero; infinities, NaN and values outside the 32-bit range give -2147483648
// (the stored form of an endless timer).
int32_t TruncateToInt32(double value);

// A plain decimal integer with an optional sign and nothing else; none for an empty text, any
// other character or a value outside the 32-bit range.
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace playerdata
