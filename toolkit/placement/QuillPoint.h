#pragma once
// Quill::Point, the integer point of the middle toolkit generation, with public fields; the size
// record of the sprite link-scale component. Floats and 2D vectors become coordinates by
// truncation toward zero.

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/Math.h"

namespace Quill {

class Point {
 public:
  int32_t x = 0;
  int32_t y = 0;

  constexpr Point() = default;
  constexpr Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  static const Point One;
  static const Point Zero;

  Point Clone() const { return *this; }
  void Set(const Point& point) { *this = point; }
  void Set(int32_t x_, int32_t y_) {
    x = x_;
    y = y_;
  }
  void Set(float x_, float y_);
  void Set(engine::Vector2 vector) { Set(vector.x, vector.y); }

  std::string ToString() const;
  constexpr bool operator==(const Point&) const = default;
  // False for a value of any other type.
  template <class T>
  bool Equals(const T& other) const {
    if constexpr (std::is_same_v<T, Point>) return *this == other;
    else return false;
  }
  int32_t GetHashCode() const;
};

inline const Point Point::One{1, 1};
inline const Point Point::Zero{0, 0};

}  // namespace Quill
