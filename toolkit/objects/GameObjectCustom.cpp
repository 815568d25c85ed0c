/*
 * Forwards to the shared helpers in toolkit::objects; only the timed Destroy hides the object and
 * lets go of its material before releasing it.
 */
#include "toolkit/objects/GameObjectCustom.h"

#include "engine/Assets.h"
#include "toolkit/objects/ObjectClone.h"
#include "toolkit/objects/ObjectTeardown.h"

namespace Quill {

engine::GameObject* GameObjectCustom::CreateFromResources(const std::string& path) {
  return toolkit::objects::InstantiateAsset(engine::Assets::Load(path), path);
}

void GameObjectCustom::Destroy(engine::GameObject* gameObject) {
  // Without Hide the object keeps its name and parent until the engine removes it, so
  // Destroy(object) and Destroy(object, 0.0f) differ.
  if (gameObject != nullptr) engine::GameObject::Destroy(gameObject);
}

void GameObjectCustom::Destroy(engine::GameObject* gameObject, float time) {
  if (gameObject == nullptr) return;
  toolkit::objects::Hide(*gameObject);
  toolkit::objects::ReleaseMaterial(*gameObject);
  toolkit::objects::Release(*gameObject, time);
}

engine::GameObject* GameObjectCustom::Clone(const engine::GameObject* gameObject, engine::GameObject* parent) {
  return toolkit::objects::CloneKeepingLocalScaleAndPosition(gameObject, parent);
}

engine::GameObject* GameObjectCustom::Clone(const engine::GameObject* gameObject, engine::Transform* parent) {
  // The conditional has the type GameObject pointer even for a null parent, so this selects the
  // other overload instead of calling itself.
  return Clone(gameObject, parent != nullptr ? &parent->gameObject() : nullptr);
}

}  // namespace Quill
