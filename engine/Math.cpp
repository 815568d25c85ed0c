/*
 * Builds rotations from an axis or from Euler angles, combines them, turns vectors with them and
 * reads the angles back. Euler and eulerAngles are a pair: both rest on the order qy * qx * qz, so
 * changing one means changing the other.
 */
#include "engine/Math.h"

namespace engine {

// a * b turns by b first and then by a; the order matters.
Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Needs a unit quaternion. For 90 degrees about z and v = (1, 0, 0), ty is 1.414 and the result is
// (0, 1, 0).
Vector3 Quaternion::operator*(const Vector3& v) const {
  // v' = q v q^-1, written out.
  const float tx = 2 * (y * v.z - z * v.y);
  const float ty = 2 * (z * v.x - x * v.z);
  const float tz = 2 * (x * v.y - y * v.x);
  return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

Quaternion Quaternion::AngleAxis(float deg, const Vector3& axis) {
  const float len = axis.magnitude();
  if (len == 0) return identity();
  const float half = deg * math::kDeg2Rad * 0.5f;
  // Dividing by the length normalises the axis, so (0, 0, 2) works like (0, 0, 1).
  const float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
  const Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
  const Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
  return qy * qx * qz;
}

namespace {
// Brings -90 to 270.
float wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // Rounding noise just below 360 reads as 0.
  if (d >= 359.9999f) d = 0;
  return d;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // Inverse of qy * qx * qz.
  const float sinX = 2 * (w * x - y * z);
  float ex, ey, ez;
  // With x at 90 or -90, y and z turn about the same line, so z is given as 0 and y carries both:
  // Euler(90, 50, 20) reads back as (90, 30, 0).
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z)) * math::kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * math::kRad2Deg;
    ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * math::kRad2Deg;
    ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * math::kRad2Deg;
  }
  return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

}  // namespace engine
