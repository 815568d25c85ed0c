/*
 * Converts pictures in memory with stb_image and stb_image_write. Decode checks the byte count and
 * the size in the header through ReadSize before the library allocates any pixels. Both encoders
 * check the image with Consistent first and return an empty vector on failure.
 */
#include "engine/media/ImageCodec.h"

#include <limits>

#include "stb_image.h"
#include "stb_image_write.h"

namespace engine {
namespace {

// stb takes the length as an int, so a larger buffer would not survive the casts below.
bool Fits(std::span<const uint8_t> bytes) {
  return !bytes.empty() && bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max());
}

bool Consistent(const Image& image) {
  // The encoders read width × height × 4 bytes without knowing the vector's size, so the two must
  // agree. The side limit also keeps the row size, width × 4, within an int.
  return !image.empty() && image.width <= ImageCodec::kMaxSide && image.height <= ImageCodec::kMaxSide &&
         image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

// stb may deliver one picture in several pieces, so each call appends to the vector passed as
// context.
void AppendEncodedImage(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool ImageCodec::ReadSize(std::span<const uint8_t> bytes, int& width, int& height) {
  int channels = 0;
  if (!Fits(bytes)) return false;
  return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 1;
}

std::optional<Image> ImageCodec::Decode(std::span<const uint8_t> bytes, std::string& error) {
  int width = 0, height = 0;
  if (!ReadSize(bytes, width, height)) {
    error = "not a PNG or JPEG picture";
    return std::nullopt;
  }
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    error = "picture of " + std::to_string(width) + " x " + std::to_string(height) + " is too large";
    return std::nullopt;
  }
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, which is why the copy below
  // can count 4 bytes per pixel; channels receives the file's own count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    const char* reason = stbi_failure_reason();
    error = std::string("picture does not decode: ") + (reason ? reason : "unknown reason");
    return std::nullopt;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // The buffer belongs to stb and is released with its own call, after the copy.
  stbi_image_free(pixels);
  return image;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Image& image) {
  std::vector<uint8_t> out;
  if (!Consistent(image)) return out;
  if (stbi_write_png_to_func(&AppendEncodedImage, &out, image.width, image.height, 4, image.rgba.data(),
                             image.width * 4) == 0)
    out.clear();
  return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
  std::vector<uint8_t> out;
  if (!Consistent(image)) return out;
  // JPEG has no alpha, so the fourth byte of each pixel is ignored.
  if (stbi_write_jpg_to_func(&AppendEncodedImage, &out, image.width, image.height, 4, image.rgba.data(), quality) == 0)
    out.clear();
  return out;
}

}  // namespace engine
