#pragma once
// Conversions of the oldest toolkit generation between 2D and 3D vectors, rectangles and integer
// points. The rectangle conversions carry a 3D vector's z in the rectangle's width, both ways.

#include "engine/Math.h"
#include "toolkit/placement/Point.h"

namespace Quillmarsh::Basic {

class Vector {
 public:
  static engine::Vector3 Clone(const engine::Vector3& vector) { return vector; }
  static engine::Vector2 ToVector2(const engine::Rect& rect) { return {rect.x, rect.y}; }
  static engine::Vector3 ToVector3(const Point& point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y()), 0};
  }
  // Each component truncated toward zero.
  static Point ToPoint(const engine::Vector2& vector);
  static engine::Vector3 ToVector3(const engine::Rect& rect) { return {rect.x, rect.y, rect.width}; }
  static engine::Rect ToRect(const engine::Vector3& vector) { return {vector.x, vector.y, vector.z, 0}; }
  static engine::Rect ToRect(const engine::Vector2& vector) { return {vector.x, vector.y, 0, 0}; }
};

}  // namespace Quillmarsh::Basic
