#pragma once
// What the two integer point types share: truncation of floats, the hash and the text form.

#include <cstdint>
#include <string>

namespace toolkit::point {

// Truncated toward zero (2.9 gives 2, -2.9 gives -2). A value outside the 32-bit range, or not a
// number, is logged and clamped (NaN gives 0), so no conversion is ever undefined.
int32_t Truncate(float value);
// (x + y) XOR (x - y), with 32-bit wrap-around.
int32_t Hash(int32_t x, int32_t y);
// "(x, y)" in plain decimal, e.g. "(3, -4)".
std::string Text(int32_t x, int32_t y);

}  // namespace toolkit::point
