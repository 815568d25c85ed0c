#pragma once
// Quill::ByteCustom: picture bytes to a texture, 32-bit ARGB with trilinear filtering unless
// told otherwise.

#include "toolkit/texture/Texture.h"

namespace Quill {

class ByteCustom {
 public:
  static std::shared_ptr<engine::Texture2D> ToTexture2D(std::span<const uint8_t> bytes,
                                                        engine::TextureFormat textureFormat,
                                                        engine::FilterMode filterMode) {
    return Quillmarsh::Basic::Texture::BytesToTexture2D(bytes, textureFormat, filterMode);
  }
  static std::shared_ptr<engine::Texture2D> ToTexture2D(std::span<const uint8_t> bytes) {
    return ToTexture2D(bytes, engine::TextureFormat::ARGB32, engine::FilterMode::Trilinear);
  }
};

}  // namespace Quill
