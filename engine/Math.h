/*
 * Values here are plain floats with no hidden state, so copying one copies everything. A Vector2
 * widens into a Vector3 by itself, Quaternion uses Vector3 for its axis, its angles and the points
 * it turns, and the math helpers supply degree conversion and clamping. Vector division does not
 * check for zero. Equality compares the floats exactly, so two results that differ by a rounding
 * step are unequal.
 */
#pragma once
// Small value types for placement and colour: vectors, rotations, rectangles, colours.

#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Spares the square root when lengths are just compared, provided the limit is squared too: (3,
  // 4) gives 25 where magnitude gives 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 zero() { return {}; }
  static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Lets a Vector2 be passed where a Vector3 is expected, with z at 0; the way back is xy(), which
  // drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: widening like the engine does
  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  // t is not clamped, unlike in math::Lerp: from 0 to 10 with t = 1.5 a component becomes 15 here,
  // but 10 there.
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 zero() { return {}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr bool operator==(const Vector4&) const = default;
  static constexpr Vector4 zero() { return {}; }
};

// A 4 × 4 matrix, stored column by column (m[column * 4 + row]).
struct Matrix4x4 {
  // Zeros by default, which is not a neutral transform; start from identity() for that.
  float m[16] = {};
  constexpr bool operator==(const Matrix4x4&) const = default;
  static constexpr Matrix4x4 identity() {
    Matrix4x4 one;
    // i * 5 lands on 0, 5, 10 and 15, one column along (4) and one row down (1) per step: the
    // diagonal.
    for (int i = 0; i < 4; ++i) one.m[i * 5] = 1;
    return one;
  }
};

// A rotation. Euler angles are in degrees and applied z first, then x, then y.
struct Quaternion {
  // w = 1 makes a default rotation one that turns nothing.
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quaternion identity() { return {}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float deg, const Vector3& axis);
  Vector3 eulerAngles() const;  // each in [0, 360)
  // Flipping the vector part gives the inverse only at unit length, since nothing divides by the
  // squared length.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(const Vector3& v) const;  // rotates v
  // q and -q turn vectors alike but compare unequal.
  bool operator==(const Quaternion&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // The lower edges are inside and the upper ones outside, so neighbours do not both claim a
  // shared edge: x = 0 with width 10 takes 0 and leaves 10 to the next. A zero or negative size
  // contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Alpha blends like the other channels and t is not clamped: white to clear at 0.5 gives 0.5 in
  // all four.
  static constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

namespace math {
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979f;
// The lo test comes first, so with swapped limits Clamp(5, 10, 0) gives 10. A NaN fails both tests
// and comes out unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace math

}  // namespace engine
