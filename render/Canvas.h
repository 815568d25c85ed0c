#pragma once
// The screen's pixels: an RGBA buffer, rows top to bottom, that the renderer paints into with
// source-over blending. Positions are in pixels with the origin at the top left; a clip
// rectangle limits every paint.

#include <cstdint>
#include <vector>

#include "engine/media/ImageCodec.h"

namespace render {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// A pixel rectangle, left and top inclusive, right and bottom exclusive.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  PixelRect Intersect(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelRect bounds() const { return {0, 0, width_, height_}; }
  const engine::Image& image() const { return image_; }
  Rgba At(int x, int y) const;

  void Clear(Rgba colour);
  // Source-over: the colour with its alpha times `coverage` (0 … 255).
  void Blend(int x, int y, Rgba colour, int coverage) {
    BlendPixel(Row(y) + static_cast<size_t>(x) * 4, colour, coverage);
  }
  static void BlendPixel(uint8_t* p, Rgba colour, int coverage) {
    const int a = colour.a * coverage / 255;
    if (a <= 0) return;
    if (a >= 255) {
      p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = 255;
      return;
    }
    const int keep = 255 - a;
    p[0] = static_cast<uint8_t>((colour.r * a + p[0] * keep + 127) / 255);
    p[1] = static_cast<uint8_t>((colour.g * a + p[1] * keep + 127) / 255);
    p[2] = static_cast<uint8_t>((colour.b * a + p[2] * keep + 127) / 255);
    p[3] = static_cast<uint8_t>(a + p[3] * keep / 255);
  }
  // The first byte of a row (4 bytes a pixel).
  uint8_t* Row(int y) { return &image_.rgba[static_cast<size_t>(y) * static_cast<size_t>(width_) * 4]; }
  // A whole rectangle of one colour, within the clip.
  void FillRect(const PixelRect& rect, Rgba colour, const PixelRect& clip);

 private:
  int width_, height_;
  engine::Image image_;
};

}  // namespace render
