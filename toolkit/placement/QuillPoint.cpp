/*
 * Fills the point from floats and gives its text and hash, all through the helpers shared in
 * toolkit::point.
 */
#include "toolkit/placement/QuillPoint.h"

#include "toolkit/placement/PointMath.h"

namespace Quill {

void Point::Set(float x_, float y_) {
  x = toolkit::point::Truncate(x_);
  y = toolkit::point::Truncate(y_);
}

std::string Point::ToString() const { return toolkit::point::Text(x, y); }
int32_t Point::GetHashCode() const { return toolkit::point::Hash(x, y); }

}  // namespace Quill
