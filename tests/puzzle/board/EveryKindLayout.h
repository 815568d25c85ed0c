#pragma once
// A 9 x 11 layout with a cell of nearly every layout character: obstacles, enemies and bosses,
// time bombs, eat blocks, plates, locks, stones, a lock door with its key, flowers, clovers, a
// row of movers, a ring, a column mover and three black holes.

namespace boardtest {

inline constexpr const char* kEveryKindLayout =
    "abcdefhij"
    "klmnopqrs"
    "tuvwxyz!#"
    "$%&*=([り回"
    "堅鎖障岩石扉鍵種色"
    "芽花0123450"
    "678一二三四00"
    "00000し000"
    "0000③0000"
    "↓00■00000"
    "000000000";

}  // namespace boardtest
