/*
 * Turns a 2D vector into an integer point through Point::Set.
 */
#include "toolkit/placement/Vector.h"

namespace Quillmarsh::Basic {

Point Vector::ToPoint(const engine::Vector2& vector) {
  Point point;
  point.Set(vector.x, vector.y);
  return point;
}

}  // namespace Quillmarsh::Basic
