/*
 * Makes, copies and destroys scene objects, loading prefabs through one replaceable loader shared
 * by the whole program. CreateFromResources reads that loader at each call, so a change applies
 * from the next object on.
 */
#include "toolkit/objects/GameObjectExtensions.h"

#include "engine/Application.h"
#include "toolkit/objects/ObjectTeardown.h"

namespace QM {
namespace {

GameObjectExtensions::ResourceLoader& Loader() {
  // Constructed on first use, so a loader can be installed even during static initialization
  // elsewhere.
  static GameObjectExtensions::ResourceLoader loader;
  return loader;
}

}  // namespace

void GameObjectExtensions::SetResourceLoader(ResourceLoader loader) { Loader() = std::move(loader); }

engine::GameObject* GameObjectExtensions::CreateFromResources(const std::string& path) {
  const ResourceLoader& loader = Loader();
  return toolkit::objects::InstantiateAsset(loader ? loader(path) : engine::Assets::Load(path), path);
}

void GameObjectExtensions::Destroy(engine::GameObject* gameObject, float time) {
  if (gameObject == nullptr) return;
  // Returns before the hiding steps: the object is already gone, and touching it afterwards would
  // be invalid.
  if (engine::Application::isEditor()) {
    engine::GameObject::DestroyImmediate(gameObject);
    return;
  }
  toolkit::objects::Hide(*gameObject);
  toolkit::objects::ReleaseMaterial(*gameObject);
  engine::GameObject::Destroy(gameObject, time);
}

engine::GameObject* GameObjectExtensions::Clone(const engine::GameObject* gameObject, engine::Transform* parent) {
  // A non-null pointer is not enough; an object that is no longer alive also counts as missing.
  if (gameObject == nullptr || !gameObject->IsAlive()) return nullptr;
  engine::GameObject* copy =
      engine::GameObject::Instantiate(*gameObject, parent != nullptr ? &parent->gameObject() : nullptr);
  if (copy != nullptr) copy->SetName(gameObject->name());
  return copy;
}

}  // namespace QM
