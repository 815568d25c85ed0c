/*
 * Draws integers and fractions from one four-word state that each draw advances, so the same seed
 * and the same order of calls give the same results.
 */
#include "engine/Random.h"

namespace engine {

void RandomSource::Seed(uint32_t seed) {
  // xorshift128 seeded through the Mersenne-Twister initialiser, so nearby seeds diverge.
  x_ = seed;
  y_ = x_ * 1812433253u + 1u;
  z_ = y_ * 1812433253u + 1u;
  w_ = z_ * 1812433253u + 1u;
  if ((x_ | y_ | z_ | w_) == 0) w_ = 1;
}

uint32_t RandomSource::NextUInt() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

int32_t RandomSource::Range(int32_t min, int32_t maxExclusive) {
  // An empty range consumes no draw.
  if (maxExclusive <= min) return min;
  // Widened first because the span can exceed int32_t: the full range gives 4294967295.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int32_t>(static_cast<int64_t>(min) + NextUInt() % span);
}

// 23 bits give 0 to 8388607, so both 0 and 1 can occur.
float RandomSource::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float RandomSource::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * Value(); }

RandomSource& Random::source() {
  static RandomSource shared(0);
  return shared;
}

}  // namespace engine
