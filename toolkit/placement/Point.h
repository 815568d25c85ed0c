#pragma once
// The integer point of the oldest toolkit generation: x then y, read and written as properties.
// Floats become coordinates by truncation toward zero.

#include <cstdint>
#include <string>
#include <type_traits>

namespace Quillmarsh::Basic {

class Point {
 public:
  constexpr Point() = default;
  constexpr Point(int32_t x, int32_t y) : x_(x), y_(y) {}
  static const Point One;

  constexpr int32_t x() const { return x_; }
  constexpr void SetX(int32_t x) { x_ = x; }
  constexpr int32_t y() const { return y_; }
  constexpr void SetY(int32_t y) { y_ = y; }

  void Set(const Point& point) { *this = point; }
  void Set(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
  }
  void Set(float x, float y);

  std::string ToString() const;
  constexpr bool operator==(const Point&) const = default;
  // False for a value of any other type.
  template <class T>
  bool Equals(const T& other) const {
    if constexpr (std::is_same_v<T, Point>) return *this == other;
    else return false;
  }
  int32_t GetHashCode() const;

 private:
  int32_t x_ = 0;
  int32_t y_ = 0;
};

inline const Point Point::One{1, 1};

}  // namespace Quillmarsh::Basic
