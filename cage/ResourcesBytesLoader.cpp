/*
 * Loads a named picture into a texture and hides the object when the asset is missing. Start does
 * this once if init is set, and Update keeps the material's render queue one below the panel's.
 */
#include "cage/ResourcesBytesLoader.h"

#include "shell/Resources.h"
#include "toolkit/Debug.h"
#include "toolkit/texture/TextureCustom.h"

namespace {
constexpr int kDefaultRenderQueue = 3000;
}

void ResourcesBytesLoader::Start() {
  if (!init) return;
  init = false;
  Set(assetName);
}

void ResourcesBytesLoader::Update() {
  if (!_renderer || !_renderer->sharedMaterial || !uiPanel) return;
  // A panel still at the default queue leaves the material's queue unchanged.
  if (uiPanel->startingRenderQueue == kDefaultRenderQueue) return;
  _renderer->sharedMaterial->renderQueue = uiPanel->startingRenderQueue - 1;
}

void ResourcesBytesLoader::Set(const std::string& name) {
  assetName = name;
  auto asset = Resources::Load<engine::TextAsset>(name, true);
  if (!asset) {
    Debug::LogWarning("ResourcesBytesLoader: no picture asset \"" + name + "\"");
    gameObject()->SetActive(false);
    return;
  }
  if (!_renderer) return;
  texture_.reset();
  if (!_renderer->sharedMaterial) {
    // Copies the template so that the queue and texture set here do not alter it.
    _renderer->sharedMaterial = std::make_shared<engine::Material>(material ? *material : engine::Material{});
  }
  texture_ = Quill::TextureCustom::ToTexture2D(asset, engine::FilterMode::Bilinear);
  _renderer->sharedMaterial->mainTexture = name;
  gameObject()->SetActive(true);
}
