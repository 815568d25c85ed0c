/*
 * Keeps four bytes per pixel whatever the format, so format_ only decides how EncodeToPNG writes
 * them. The constructor fills a white picture of clamped size, and LoadImage swaps in a decoded
 * picture or the error image. EncodeToPNG hands RGBA pixels to ImageCodec, but packs RGB itself
 * and receives the file from stb_image_write through AppendEncodedPng.
 */
#include "engine/media/Texture2D.h"

#include <algorithm>
#include <bit>

#include "engine/Log.h"
#include "stb_image_write.h"

namespace engine {
namespace {

int ClampSide(int side, const char* which) {
  const int clamped = std::clamp(side, 1, ImageCodec::kMaxSide);
  if (clamped != side) {
    Log::Warning(std::string("Texture2D: a ") + which + " of " + std::to_string(side) + " becomes " +
                 std::to_string(clamped));
  }
  return clamped;
}

// stb_image_write may call this several times for one picture, so each piece is appended to the
// vector passed as context.
void AppendEncodedPng(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

const char* FilterModeName(FilterMode mode) {
  switch (mode) {
    case FilterMode::Point: return "Point";
    case FilterMode::Bilinear: return "Bilinear";
    case FilterMode::Trilinear: break;
  }
  return "Trilinear";
}

const char* TextureWrapModeName(TextureWrapMode mode) { return mode == TextureWrapMode::Clamp ? "Clamp" : "Repeat"; }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, std::string name)
    : Asset(std::move(name)), format_(format), mipChain_(mipChain) {
  pixels_.width = ClampSide(width, "width");
  pixels_.height = ClampSide(height, "height");
  pixels_.rgba.assign(static_cast<size_t>(pixels_.width) * static_cast<size_t>(pixels_.height) * 4, 255);
}

int Texture2D::mipmapCount() const {
  if (!mipChain_) return 1;
  // Halving the longer side down to 1 takes as many levels as that side has bits: 256 × 64 gives
  // 9, 100 × 30 gives 7.
  return std::bit_width(static_cast<unsigned>(std::max(pixels_.width, pixels_.height)));
}

Image Texture2D::ErrorImage() {
  static constexpr const char* kCross[8] = {"##....##", ".##..##.", "..####..", "...##...",
                                            "..####..", ".##..##.", "##....##", "........"};
  Image image{8, 8, {}};
  image.rgba.reserve(8 * 8 * 4);
  for (const char* row : kCross) {
    for (int x = 0; x < 8; ++x) {
      const uint8_t gb = row[x] == '#' ? 255 : 0;  // white strokes on red
      image.rgba.insert(image.rgba.end(), {255, gb, gb, 255});
    }
  }
  return image;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return false;
  std::string error;
  if (auto decoded = ImageCodec::Decode(bytes, error)) {
    // Size and pixels are replaced together; format_ stays as it was, so an RGB24 texture still
    // drops alpha when encoded.
    pixels_ = std::move(*decoded);
    return true;
  }
  pixels_ = ErrorImage();
  format_ = TextureFormat::RGB24;
  return false;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  if (format_ != TextureFormat::RGB24) return ImageCodec::EncodePng(pixels_);
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels_.rgba.size() / 4 * 3);
  for (size_t i = 0; i + 3 < pixels_.rgba.size(); i += 4)
    rgb.insert(rgb.end(), pixels_.rgba.begin() + static_cast<std::ptrdiff_t>(i),
               pixels_.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
  std::vector<uint8_t> out;
  // Rows are packed without padding, hence the stride of width × 3; a return of 0 means failure,
  // and the caller gets an empty vector.
  if (stbi_write_png_to_func(&AppendEncodedPng, &out, pixels_.width, pixels_.height, 3, rgb.data(),
                             pixels_.width * 3) == 0)
    out.clear();
  return out;
}

}  // namespace engine
