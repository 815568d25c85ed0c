#pragma once
// Picture bytes (PNG or JPEG, from a raw-bytes asset or an array) to textures, oldest toolkit
// generation. Each call makes a new texture that the caller owns: 1 × 1 of the asked format
// without mipmaps, loaded with the decoded picture (which gives it the picture's size), then given
// the filter mode. The decoding is not checked: bytes that are no picture leave the platform's
// error image in the texture, which the error-image test recognises.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/Assets.h"
#include "engine/media/Texture2D.h"

namespace Quillmarsh::Basic {

class Texture {
 public:
  using Bytes = std::span<const uint8_t>;
  using Asset = std::shared_ptr<const engine::TextAsset>;

  // None for empty bytes.
  static std::shared_ptr<engine::Texture2D> BytesToTexture2D(Bytes bytes, engine::TextureFormat textureFormat,
                                                             engine::FilterMode filterMode);
  static std::shared_ptr<engine::Texture2D> BytesToTexture2D(Bytes bytes, engine::FilterMode filterMode) {
    return BytesToTexture2D(bytes, engine::TextureFormat::RGBA32, filterMode);
  }
  // None without an asset; else its bytes as above.
  static std::shared_ptr<engine::Texture2D> ToTexture2D(const Asset& textAsset, engine::TextureFormat textureFormat,
                                                        engine::FilterMode filterMode);
  static std::shared_ptr<engine::Texture2D> ToTexture2D(const Asset& textAsset, engine::FilterMode filterMode) {
    return ToTexture2D(textAsset, engine::TextureFormat::RGBA32, filterMode);
  }
  static std::shared_ptr<engine::Texture2D> TextAssetToTexture2D(const Asset& textAsset,
                                                                 engine::FilterMode filterMode) {
    return ToTexture2D(textAsset, filterMode);
  }
  static std::shared_ptr<engine::Texture2D> BytesToTexture2D(const Asset& textAsset, engine::FilterMode filterMode) {
    return ToTexture2D(textAsset, filterMode);
  }

  // The bytes of a raw-bytes asset.
  static Bytes AssetBytes(const engine::TextAsset& textAsset);
};

}  // namespace Quillmarsh::Basic
