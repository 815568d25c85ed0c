/*
 * Start and the numbered Set both lead to the plain Set, which drops the old picture, loads the
 * asset for bgNo, decodes it and puts it on the renderer.
 */
#include "shell/BackgroundLoader.h"

#include "engine/GameObject.h"
#include "engine/media/Renderer.h"
#include "shell/Resources.h"
#include "toolkit/Debug.h"
#include "toolkit/texture/TextureCustom.h"

void BackgroundLoader::Start() {
  if (!init) return;
  init = false;
  Set();
}

void BackgroundLoader::Set(int32_t number) {
  bgNo = number;
  Set();
}

void BackgroundLoader::Set() {
  auto* renderer = gameObject()->GetComponent<engine::Renderer>();
  if (bytes) {
    Resources::UnloadAsset(bytes);
    bytes.reset();
    // The material lets go of the texture's name before the texture itself is released.
    if (renderer != nullptr && renderer->sharedMaterial) renderer->sharedMaterial->mainTexture.clear();
    texture.reset();
  }
  // With bgName "Bg/Stage" and bgNo 3 the path is "Bg/Stage3".
  bytes = Resources::Load<engine::TextAsset>(bgName + std::to_string(bgNo), true);
  if (!bytes) {
    gameObject()->SetActive(false);
    return;
  }
  texture = Quill::TextureCustom::ToTexture2D(bytes, engine::FilterMode::Bilinear);
  // A copy keeps the shared template unchanged when the texture name is written.
  auto own = material ? std::make_shared<engine::Material>(*material) : std::make_shared<engine::Material>();
  own->mainTexture = bytes->name();
  if (renderer != nullptr) {
    renderer->SetMaterial(own);
  } else {
    Debug::LogWarning("BackgroundLoader " + name() + ": no renderer to show " + bytes->name() + " on");
  }
  // Brings the object back if an earlier missing picture hid it.
  gameObject()->SetActive(true);
}

const engine::MessageTable& BackgroundLoader::Messages() const {
  // Set is overloaded, so the cast picks the version that takes a number.
  static const engine::MessageTable table(
      {{"Set", static_cast<void (BackgroundLoader::*)(int32_t)>(&BackgroundLoader::Set)}}, Component::Messages());
  return table;
}
