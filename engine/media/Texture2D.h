#pragma once
// A picture in memory: its size, pixel format, sampling settings and 8-bit pixels. LoadImage
// decodes PNG or JPEG bytes into it (taking the picture's own size); bytes that do not decode
// leave the platform's error image instead, an 8 × 8 RGB picture of a white cross on red.
// EncodeToPNG writes the pixels as 8-bit RGB for an RGB24 texture, else as 8-bit RGBA.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/media/ImageCodec.h"

namespace engine {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

const char* FilterModeName(FilterMode mode);
const char* TextureWrapModeName(TextureWrapMode mode);

class Texture2D : public Asset {
 public:
  // A blank (opaque white) texture. Sides outside 1 … ImageCodec::kMaxSide are clamped, with a
  // warning.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
            std::string name = "");

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  TextureFormat format() const { return format_; }
  int mipmapCount() const;
  // Rows top to bottom, RGBA.
  const Image& pixels() const { return pixels_; }

  FilterMode filterMode = FilterMode::Bilinear;
  int anisoLevel = 1;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  float mipMapBias = 0;

  // True when the bytes were a PNG or JPEG picture. Otherwise the texture holds the error image
  // (RGB24) and the answer is false; empty bytes change nothing.
  bool LoadImage(std::span<const uint8_t> bytes);
  std::vector<uint8_t> EncodeToPNG() const;

  // What undecodable picture data turns into.
  static Image ErrorImage();

 private:
  Image pixels_;
  TextureFormat format_;
  bool mipChain_;
};

}  // namespace engine
