#pragma once
// The bonus roulette. This part carries the spins waiting and the time to the next one, which the
// hub scenes read.

#include <cstdint>

#include "engine/Component.h"

class RouletteManager : public engine::Component {
 public:
  static constexpr const char* RouletteBonusCountKey = "RouletteBonusCountKey";

  // Seconds until the next bonus roulette.
  static inline float RouletteTimer = 0;

  // Bonus-roulette spins waiting: the stored integer "RouletteBonusCountKey" (default 0).
  static int32_t RouletteBonusCount();
  static void SetRouletteBonusCount(int32_t value);
};
