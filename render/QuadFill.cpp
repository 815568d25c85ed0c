/*
 * Maps canvas pixels back into a figure's bitmap and blends what they find. FillQuad turns the
 * corners into an origin and two edge vectors, fetches the bitmap from the cache at the quad's
 * size, and then takes one of two paths: a lookup by column and row for upright quads, or a
 * stepped inverse mapping for rotated, skewed or partly filled ones. InsideFill decides which
 * points of a partly filled sprite are painted.
 */
#include "render/QuadFill.h"

#include <algorithm>
#include <cmath>
#include <vector>


namespace render {
namespace {

Rgba Tinted(Rgba c, const engine::Color& tint) {
  auto mul = [](uint8_t v, float f) {
    // A tint above 1 brightens up to the cap at 255, while alpha's factor is held to 1 so a tint
    // cannot make a pixel more solid.
    return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
  };
  return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, std::clamp(tint.a, 0.0f, 1.0f))};
}

}  // namespace

bool InsideFill(float u, float v, float amount, ui::FillDirection direction, bool invert) {
  // Full and empty are settled first, so points on a boundary cannot leave a stray line at either
  // end.
  if (amount >= 1) return true;
  if (amount <= 0) return false;
  switch (direction) {
    case ui::FillDirection::Horizontal: return invert ? u >= 1 - amount : u <= amount;
    case ui::FillDirection::Vertical: return invert ? v >= 1 - amount : v <= amount;
    case ui::FillDirection::Radial90:
    case ui::FillDirection::Radial180:
    case ui::FillDirection::Radial360: {
      // Clockwise from the top, about the middle.
      float turn = std::atan2(u - 0.5f, v - 0.5f) / (2 * 3.14159265f);
      // The angle is negative on the left half: the middle of the left edge gives -0.25, which
      // becomes 0.75 of a turn.
      if (turn < 0) turn += 1;
      return invert ? turn >= 1 - amount : turn <= amount;
    }
  }
  return true;
}

void FillQuad(Canvas& canvas, const std::array<engine::Vector2, 4>& corners, const PixelRect& clip,
              const QuadStyle& style, FigureCache& figures) {
  if (style.look.colour.a == 0 || style.tint.a <= 0) return;
  const engine::Vector2 origin = corners[0];
  // The quad is taken as a parallelogram spanned by these two edges; the top-right corner counts
  // only towards the bounding box.
  const engine::Vector2 ex = corners[3] - origin;  // along the width
  const engine::Vector2 ey = corners[1] - origin;  // along the height (up)
  const float w = std::sqrt(ex.x * ex.x + ex.y * ex.y);
  const float h = std::sqrt(ey.x * ey.x + ey.y * ey.y);
  const float det = ex.x * ey.y - ex.y * ey.x;
  // det is the signed area and a divisor further down, so quads thinner than half a pixel or
  // collapsed to a line are left out.
  if (w < 0.5f || h < 0.5f || std::fabs(det) < 1e-3f) return;

  float minX = origin.x, maxX = origin.x, minY = origin.y, maxY = origin.y;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  const PixelRect area = PixelRect{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                                   static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))}
                             .Intersect(clip)
                             .Intersect(canvas.bounds());
  if (area.empty()) return;

  // This reference must not be held across another Get on the cache.
  const FigureBitmap& figure =
      figures.Get(style.look, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
  const bool flipX = style.flip == ui::Flip::Horizontally || style.flip == ui::Flip::Both;
  const bool flipY = style.flip == ui::Flip::Vertically || style.flip == ui::Flip::Both;
  const bool filled = style.fillAmount < 1;
  const bool plainTint = style.tint.r >= 1 && style.tint.g >= 1 && style.tint.b >= 1 && style.tint.a >= 1;
  const float fw = static_cast<float>(figure.width), fh = static_cast<float>(figure.height);
  auto paint = [&](uint8_t* pixel, const Rgba& c) {
    if (c.a == 0) return;
    Canvas::BlendPixel(pixel, plainTint ? c : Tinted(c, style.tint), 255);
  };
  // A half turn still passes, as the signs of ex.x and ey.y carry it. A partial fill does not,
  // because it needs a test per pixel.
  const bool upright = ex.y == 0 && ey.x == 0 && !filled;
  if (upright) {
    // Rows and columns of the figure follow the canvas's: each canvas column takes one figure
    // column for the whole quad, each canvas row one figure row.
    thread_local std::vector<int> columns;
    // Columns whose pixel centre falls outside the quad keep -1 and are skipped.
    columns.assign(static_cast<size_t>(area.right - area.left), -1);
    for (int x = area.left; x < area.right; ++x) {
      const float u = (static_cast<float>(x) + 0.5f - origin.x) / ex.x;
      if (u >= 0 && u < 1)
        columns[static_cast<size_t>(x - area.left)] =
            std::min(static_cast<int>((flipX ? 1 - u : u) * fw), figure.width - 1);
    }
    for (int y = area.top; y < area.bottom; ++y) {
      const float v = (static_cast<float>(y) + 0.5f - origin.y) / ey.y;
      if (v < 0 || v >= 1) continue;
      // v grows upwards but the bitmap's rows run downwards, so the unflipped case is the one that
      // takes 1 - v.
      const int row = std::min(static_cast<int>((flipY ? v : 1 - v) * fh), figure.height - 1);
      const Rgba* line = &figure.pixels[static_cast<size_t>(row) * static_cast<size_t>(figure.width)];
      uint8_t* pixel = canvas.Row(y) + static_cast<size_t>(area.left) * 4;
      for (const int col : columns) {
        if (col >= 0) paint(pixel, line[col]);
        pixel += 4;
      }
    }
    return;
  }
  // Canvas pixel → fractions of the figure (u along the width, v along the height), stepped
  // along each row.
  const float dudx = ey.y / det, dvdx = -ex.y / det;
  for (int y = area.top; y < area.bottom; ++y) {
    const float py = static_cast<float>(y) + 0.5f - origin.y;
    const float px = static_cast<float>(area.left) + 0.5f - origin.x;
    // Solves pixel = u * ex + v * ey at the row's first pixel centre. Starting afresh on each row
    // keeps the rounding error of the steps from building up down the quad.
    float u = (px * ey.y - py * ey.x) / det;
    float v = (ex.x * py - ex.y * px) / det;
    for (int x = area.left; x < area.right; ++x, u += dudx, v += dvdx) {
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      // Tested before the flip, so a flip mirrors the picture but not the side the gauge fills
      // from.
      if (filled && !InsideFill(u, v, style.fillAmount, style.fillDirection, style.invert)) continue;
      const int col = std::min(static_cast<int>((flipX ? 1 - u : u) * fw), figure.width - 1);
      const int row = std::min(static_cast<int>((flipY ? v : 1 - v) * fh), figure.height - 1);
      paint(canvas.Row(y) + static_cast<size_t>(x) * 4,
            figure.pixels[static_cast<size_t>(row) * static_cast<size_t>(figure.width) + static_cast<size_t>(col)]);
    }
  }
}

}  // namespace render
