#pragma once
// The collection roulette's price and the currency that pays it, for the whole run. The item
// catalogue takes the price as its collection-draw row when it is built.

#include <cstdint>

class CollectionRoulette {
 public:
  static constexpr int32_t DefaultRoulettePrice = 300;
  static inline int32_t RoulettePrice = DefaultRoulettePrice;
  // The category that pays a draw: 1 coins, anything else diamonds.
  static inline int32_t PayItem = 1;

  static void ResetStatics() {
    RoulettePrice = DefaultRoulettePrice;
    PayItem = 1;
  }
};
