#pragma once
// Random numbers. engine::Random is the engine's shared source that most game rules draw from;
// RandomSource is a separate, seedable source for rules that keep their own. Integer ranges
// exclude the maximum; float ranges include it.

#include <cstdint>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 0) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t NextUInt();
  // [min, max) for integers; min when max <= min.
  int32_t Range(int32_t min, int32_t maxExclusive);
  // [min, max] for floats.
  float Range(float min, float maxInclusive);
  float Value();  // [0, 1]

  struct State {
    uint32_t x, y, z, w;
  };
  State state() const { return {x_, y_, z_, w_}; }
  void SetState(const State& s) {
    x_ = s.x;
    y_ = s.y;
    z_ = s.z;
    w_ = s.w;
  }

 private:
  uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

class Random {
 public:
  static void InitState(uint32_t seed) { source().Seed(seed); }
  static int32_t Range(int32_t min, int32_t maxExclusive) { return source().Range(min, maxExclusive); }
  static float Range(float min, float maxInclusive) { return source().Range(min, maxInclusive); }
  static float value() { return source().Value(); }
  static RandomSource& source();
};

}  // namespace engine
