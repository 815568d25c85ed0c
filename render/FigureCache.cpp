/*
 * Shades a figure once per look and size and hands out the kept pixels. Get folds the look and
 * size into a 64-bit key, compares the bucket's entries in full and calls RasteriseFigure on a
 * miss. The returned reference is good only until the next Get, which may grow a bucket or drop
 * every picture.
 */
#include "render/FigureCache.h"

#include <algorithm>
#include <cmath>

#include "render/Figures.h"

namespace render {

FigureBitmap RasteriseFigure(const SpriteLook& look, int width, int height) {
  FigureBitmap bitmap;
  bitmap.width = std::max(1, width);
  bitmap.height = std::max(1, height);
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
  const float w = static_cast<float>(bitmap.width), h = static_cast<float>(bitmap.height);
  const float inset = FigureFlatInset(look, w, h);
  // A 100 by 40 Tile has an inset of 10.2, so columns 11 to 88 share one shade taken at the
  // middle. With no room for such a run both ends equal the width, which x never reaches.
  const int flatFrom = inset >= 0 && w > inset * 2 + 2 ? static_cast<int>(std::ceil(inset)) : bitmap.width;
  const int flatTo = inset >= 0 && w > inset * 2 + 2 ? static_cast<int>(std::floor(w - inset)) : bitmap.width;
  for (int row = 0; row < bitmap.height; ++row) {
    const float y = h - static_cast<float>(row) - 0.5f;
    Rgba* out = &bitmap.pixels[static_cast<size_t>(row) * static_cast<size_t>(bitmap.width)];
    for (int x = 0; x < bitmap.width; ++x) {
      if (x == flatFrom && flatFrom < flatTo) {
        std::fill(out + flatFrom, out + flatTo, ShadeFigure(look, w * 0.5f, y, w, h));
        x = flatTo - 1;
        continue;
      }
      out[x] = ShadeFigure(look, static_cast<float>(x) + 0.5f, y, w, h);
    }
  }
  return bitmap;
}

const FigureBitmap& FigureCache::Get(const SpriteLook& look, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  const uint64_t key = (static_cast<uint64_t>(look.figure) << 56) ^ (static_cast<uint64_t>(look.kind) << 48) ^
                       (static_cast<uint64_t>(look.colour.r) << 40) ^ (static_cast<uint64_t>(look.colour.g) << 32) ^
                       (static_cast<uint64_t>(look.colour.b) << 24) ^ (static_cast<uint64_t>(width & 0xfff) << 12) ^
                       static_cast<uint64_t>(height & 0xfff);
  auto& bucket = bitmaps_[key];
  for (const auto& [kept, bitmap] : bucket) {
    // The key leaves out alpha and wraps sizes at 4096, so unequal figures can share a bucket.
    if (kept == look && bitmap.width == width && bitmap.height == height) return bitmap;
  }
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(Rgba);
  if (bytes_ + size > kMaxBytes) {
    bitmaps_.clear();
    bytes_ = 0;
  }
  bytes_ += size;
  // Looked up again because clear() destroys the bucket found above.
  auto& fresh = bitmaps_[key];
  fresh.emplace_back(look, RasteriseFigure(look, width, height));
  return fresh.back().second;
}

}  // namespace render
