/*
 * Looks a texture up by scanning the list in order; an entry of that name but another type does
 * not end the search.
 */
#include "toolkit/texture/ObjectPool.h"

namespace Quill {

std::shared_ptr<engine::Texture2D> ObjectPool::GetTexture2D(std::string_view name) const {
  for (const auto& entry : asset) {
    if (!entry || entry->name() != name) continue;
    if (auto texture = std::dynamic_pointer_cast<engine::Texture2D>(entry)) return texture;
  }
  return nullptr;
}

}  // namespace Quill
