/*
 * Computes movement steps as distance scaled by elapsed over total time, and tests values against
 * ranges the constructor centres on zero. The range tests can change the object: an empty range is
 * sized by FitEmptyRange before the comparison and keeps that size for later calls.
 */
#include "toolkit/SpeedPerTime.h"

#include <cmath>

#include "engine/Time.h"
#include "toolkit/Debug.h"

namespace Quill {

namespace {

// A movement without a duration has no speed: one warning, and no movement.
bool HasDuration(float time) {
  // Keeps both Speed overloads from dividing by zero.
  if (time != 0.0f) return true;
  Debug::LogWarning("SpeedPerTime: a movement with no time has no speed; no movement");
  return false;
}

// On a default object, RangeDistance(-3) sets the bounds to 3 and -3 and returns true; with includ
// false it returns false, since the value lies on a bound.
void FitEmptyRange(float value, float& top, float& bottom) {
  if (value != 0.0f && top == bottom) {
    top = std::fabs(value);
    bottom = -std::fabs(value);
  }
}

}  // namespace

SpeedPerTime::SpeedPerTime(float time, float distance)
    : time(time),
      distance(distance),
      topDistance(std::fabs(distance)),
      bottomDistance(-std::fabs(distance)),
      topTime(std::fabs(time)),
      bottomTime(-std::fabs(time)) {}

float SpeedPerTime::Speed() const {
  if (!HasDuration(time)) return 0.0f;
  return engine::Time::deltaTime() * distance / time;
}

float SpeedPerTime::Speed(float elapsed) const {
  if (!HasDuration(time)) return 0.0f;
  return distance * elapsed / time;
}

bool SpeedPerTime::RangeDistance(float value) { return RangeDistance(value, true); }

bool SpeedPerTime::RangeDistance(float value, bool includ) {
  FitEmptyRange(value, topDistance, bottomDistance);
  if (includ) return bottomDistance <= value && value <= topDistance;
  return bottomDistance < value && value < topDistance;
}

bool SpeedPerTime::RangeTime(float value) {
  FitEmptyRange(value, topTime, bottomTime);
  return bottomTime <= value && value <= topTime;
}

}  // namespace Quill
