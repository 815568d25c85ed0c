/*
 * Scans the list in order and decodes on a match, so the first entry of that name decides the
 * answer, even when its bytes are empty and the result is none.
 */
#include "toolkit/texture/TextAsset.h"

#include "toolkit/texture/TextureCustom.h"

namespace Quill {

std::shared_ptr<engine::Texture2D> TextAsset::GetTexture2D(std::string_view name) const {
  for (const auto& entry : asset) {
    if (entry && entry->name() == name) return TextureCustom::ToTexture2D(entry, engine::FilterMode::Trilinear);
  }
  return nullptr;
}

}  // namespace Quill
