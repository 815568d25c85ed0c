/*
 * Hands rounding, text and hash to the shared point helpers; Set(2.7f, -2.7f) stores 2 and -2.
 */
#include "toolkit/placement/Point.h"

#include "toolkit/placement/PointMath.h"

namespace Quillmarsh::Basic {

void Point::Set(float x, float y) {
  x_ = toolkit::point::Truncate(x);
  y_ = toolkit::point::Truncate(y);
}

std::string Point::ToString() const { return toolkit::point::Text(x_, y_); }
int32_t Point::GetHashCode() const { return toolkit::point::Hash(x_, y_); }

}  // namespace Quillmarsh::Basic
