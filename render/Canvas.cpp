/*
 * Sizes, clears, reads and fills the RGBA buffer. FillRect cuts its rectangle to the clip and the
 * canvas before looping, because Blend in the header goes straight to the pixel's bytes.
 */
#include "render/Canvas.h"

#include <algorithm>
#include <cstring>

namespace render {

// Rectangles that do not meet come out with right at or below left, or bottom at or below top,
// which empty() reports and the fill loops skip.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
  return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
}

Canvas::Canvas(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
  image_.width = width_;
  image_.height = height_;
  image_.rgba.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

Rgba Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = &image_.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Canvas::Clear(Rgba colour) {
  const size_t row = static_cast<size_t>(width_) * 4;
  for (size_t i = 0; i < row; i += 4) std::memcpy(&image_.rgba[i], &colour, 4);
  // Later rows are block copies of the finished first row.
  for (size_t at = row; at < image_.rgba.size(); at += row) std::memcpy(&image_.rgba[at], image_.rgba.data(), row);
}

void Canvas::FillRect(const PixelRect& rect, Rgba colour, const PixelRect& clip) {
  const PixelRect r = rect.Intersect(clip).Intersect(bounds());
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) Blend(x, y, colour, 255);
  }
}

}  // namespace render
