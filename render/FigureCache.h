#pragma once
// Figures rasterised once per look and pixel size and kept for the next frames, so a frame
// paints its sprites by copying pixels rather than shading every one anew. The kept pictures
// are let go all at once when they pass a size limit (64 MB), as a tween that scales a window
// through many sizes would otherwise fill memory.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "render/Canvas.h"
#include "render/SpriteLook.h"

namespace render {

// A figure's pixels, rows top to bottom, colour with coverage as alpha.
struct FigureBitmap {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;
};

class FigureCache {
 public:
  static constexpr size_t kMaxBytes = size_t{64} << 20;

  // The figure of a look rasterised at width × height pixels (each at least 1).
  const FigureBitmap& Get(const SpriteLook& look, int width, int height);
  size_t bytes() const { return bytes_; }

 private:
  std::unordered_map<uint64_t, std::vector<std::pair<SpriteLook, FigureBitmap>>> bitmaps_;
  size_t bytes_ = 0;
};

// Rasterises a figure (what the cache keeps), each row's flat middle shaded once.
FigureBitmap RasteriseFigure(const SpriteLook& look, int width, int height);

}  // namespace render
