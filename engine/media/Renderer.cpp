/*
 * Copies the shared material at the first material() call, while one given to SetMaterial counts
 * as owned and is returned uncopied.
 */
#include "engine/media/Renderer.h"

namespace engine {

MaterialRef Renderer::material() {
  if (sharedMaterial && !ownsMaterial_) {
    sharedMaterial = std::make_shared<Material>(*sharedMaterial);
    ownsMaterial_ = true;
  }
  return sharedMaterial;
}

void Renderer::SetMaterial(MaterialRef material) {
  ownsMaterial_ = material != nullptr;
  sharedMaterial = std::move(material);
}

}  // namespace engine
