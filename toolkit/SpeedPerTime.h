#pragma once
// A movement of `distance` in `time` seconds: the step to cover in one frame, and range tests on
// distances and times. A range that is still empty (both bounds equal) takes its size from the
// first non-zero value it is asked about.

namespace Quill {

class SpeedPerTime {
 public:
  SpeedPerTime() = default;
  SpeedPerTime(float time, float distance);

  float Time() const { return time; }
  float Distance() const { return distance; }

  // The distance to cover in the current frame: frame time × distance / time.
  float Speed() const;
  // distance × elapsed / time.
  float Speed(float elapsed) const;

  bool RangeDistance(float value);
  bool RangeDistance(float value, bool includ);
  bool RangeTime(float value);

  float time = 0;
  float distance = 0;
  float topDistance = 0;
  float bottomDistance = 0;
  float topTime = 0;
  float bottomTime = 0;
};

}  // namespace Quill
