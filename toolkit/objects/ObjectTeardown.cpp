/*
 * Holds the creation and take-down steps that the toolkit's object helpers combine. A take-down
 * runs Hide, optionally ReleaseMaterial, and Release last, since the object may not exist after
 * it.
 */
#include "toolkit/objects/ObjectTeardown.h"

#include "engine/Application.h"
#include "engine/Prefab.h"
#include "engine/media/Renderer.h"
#include "toolkit/Debug.h"
#include "toolkit/placement/Transform.h"

namespace toolkit::objects {

engine::GameObject* InstantiateAsset(const std::shared_ptr<engine::Asset>& asset, const std::string& path) {
  if (!asset) {
    Debug::Log("Prefabが存在しないか、Pathが間違っています。\nPath : " + path);
    return nullptr;
  }
  // Borrowed from the asset, which the caller's shared pointer keeps alive during the copy; any
  // other asset type gives null here.
  const auto* prefab = dynamic_cast<const engine::Prefab*>(asset.get());
  if (prefab == nullptr) {
    Debug::Log("指定されたPrefabはGameObjectではありません。");
    return nullptr;
  }
  engine::GameObject* copy = prefab->Instantiate();
  if (copy) copy->SetName(asset->name());
  return copy;
}

void Hide(engine::GameObject& gameObject) {
  gameObject.SetActive(false);
  gameObject.SetName("__DestroyGameObject");
  // Detaching precedes the zeroing because keeping the world placement rewrites the local values;
  // without a parent, local zero is also the world origin.
  gameObject.SetParent(nullptr, true);
  Quillmarsh::Basic::Transform::ScaleZero(gameObject.transform());
  Quillmarsh::Basic::Transform::SetPositionZero(gameObject.transform());
}

void ReleaseMaterial(engine::GameObject& gameObject) {
  auto* renderer = gameObject.GetComponent<engine::Renderer>();
  // Checked through sharedMaterial before material() is asked for the renderer's own copy, which
  // is dereferenced without a further test.
  if (renderer == nullptr || !renderer->sharedMaterial) return;
  // The renderer's own copy, so the shared material keeps its texture for its other users.
  renderer->material()->mainTexture.clear();
  renderer->SetMaterial(nullptr);
}

void Release(engine::GameObject& gameObject, float time) {
  if (engine::Application::isEditor()) {
    // Ignores the time: the object is destroyed before this call returns.
    engine::GameObject::DestroyImmediate(&gameObject);
  } else {
    engine::GameObject::Destroy(&gameObject, time);
  }
}

}  // namespace toolkit::objects
