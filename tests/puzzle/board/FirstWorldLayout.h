#pragma once
// A first-world board: walls top and bottom, a few obstacles, locks and plates.

namespace boardtest {

inline constexpr const char* kFirstWorldLayout =
    "ggggggggg"
    "000000000"
    "001000100"
    "000030000"
    "060000060"
    "000212000"
    "000d0d000"
    "300000003"
    "000000000"
    "000000000"
    "ggggggggg";

}  // namespace boardtest
