/*
 * Turns encoded picture bytes into textures. The asset route only checks for a missing asset and
 * borrows its bytes; both routes then meet in the one loader, so emptiness is handled in a single
 * place.
 */
#include "toolkit/texture/Texture.h"

namespace Quillmarsh::Basic {

std::shared_ptr<engine::Texture2D> Texture::BytesToTexture2D(Bytes bytes, engine::TextureFormat textureFormat,
                                                             engine::FilterMode filterMode) {
  if (bytes.empty()) return nullptr;
  auto texture = std::make_shared<engine::Texture2D>(1, 1, textureFormat, false);
  texture->LoadImage(bytes);
  texture->filterMode = filterMode;
  return texture;
}

std::shared_ptr<engine::Texture2D> Texture::ToTexture2D(const Asset& textAsset, engine::TextureFormat textureFormat,
                                                        engine::FilterMode filterMode) {
  if (!textAsset) return nullptr;
  return BytesToTexture2D(AssetBytes(*textAsset), textureFormat, filterMode);
}

// Copies nothing: the view points into the string that bytes() refers to and must not be used
// after that string changes or goes away.
Texture::Bytes Texture::AssetBytes(const engine::TextAsset& textAsset) {
  const std::string& bytes = textAsset.bytes();
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace Quillmarsh::Basic
