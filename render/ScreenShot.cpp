/*
 * Averages a picture down by a whole factor and writes the result as a PNG file. The writer goes
 * through the shrinker first, so both follow the same rules for small factors and small pictures.
 */
#include "render/ScreenShot.h"

#include <algorithm>
#include <fstream>

namespace render {

// Width 5 at factor 2 gives 2 columns, and source column 4 is not read. Width 3 at factor 4 gives
// 1 column averaged over the 3 that exist, since the block is cut at the picture's edge.
engine::Image Shrink(const engine::Image& image, int factor) {
  if (factor <= 1 || image.empty()) return image;
  engine::Image out;
  out.width = std::max(1, image.width / factor);
  out.height = std::max(1, image.height / factor);
  out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sum[4] = {0, 0, 0, 0}, count = 0;
      for (int sy = y * factor; sy < std::min(image.height, (y + 1) * factor); ++sy) {
        for (int sx = x * factor; sx < std::min(image.width, (x + 1) * factor); ++sx) {
          const uint8_t* p =
              &image.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(image.width) + static_cast<size_t>(sx)) * 4];
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
          ++count;
        }
      }
      uint8_t* q = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4];
      // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 3, not 2.
      for (int c = 0; c < 4; ++c) q[c] = static_cast<uint8_t>((sum[c] + count / 2) / std::max(1, count));
    }
  }
  return out;
}

bool WritePng(const engine::Image& image, const std::string& path, int factor, std::string& error) {
  const std::vector<uint8_t> bytes = engine::ImageCodec::EncodePng(Shrink(image, factor));
  if (bytes.empty()) {
    error = "the picture is empty";
    return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state, so this one test covers opening as well as
  // writing.
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace render
