#pragma once
// Picture bytes ↔ pixels: PNG and JPEG decoding to 8-bit RGBA, PNG encoding. Pictures come from
// the server (icons), from assets (help pages) and from screenshots.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel

  bool empty() const { return width <= 0 || height <= 0; }
};

class ImageCodec {
 public:
  // Pictures larger than this on either side are refused rather than allocated.
  static constexpr int kMaxSide = 8192;

  // PNG or JPEG bytes to pixels; nothing, with the reason in `error`, when they are not a picture.
  static std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string& error);
  // The picture's size from its header alone, without decoding the pixels.
  static bool ReadSize(std::span<const uint8_t> bytes, int& width, int& height);
  // Pixels to PNG bytes; empty for an empty or inconsistent image.
  static std::vector<uint8_t> EncodePng(const Image& image);
  static std::vector<uint8_t> EncodeJpeg(const Image& image, int quality = 90);
};

}  // namespace engine
