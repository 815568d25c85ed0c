#pragma once
// A keyframe curve: value over time through keys with in and out tangents (cubic Hermite between
// neighbouring keys). Before the first key it holds the first value, after the last the last;
// a curve without keys is 0 everywhere. Tweeners shape their progress with one; menus lay
// entries out along them.

#include <vector>

namespace ui {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::vector<Keyframe> keys);  // NOLINT: a curve is written as its keys

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  // Keeps the keys in time order; a key at the time of an existing one replaces it.
  void AddKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace ui
