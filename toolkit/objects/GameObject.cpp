/*
 * Binds this class to the shared helpers in toolkit::objects, which do the asset checks, the
 * copying and the take-down.
 */
#include "toolkit/objects/GameObject.h"

#include "engine/Assets.h"
#include "toolkit/objects/ObjectClone.h"
#include "toolkit/objects/ObjectTeardown.h"

namespace Quillmarsh::Basic {

engine::GameObject* GameObject::CreateFromResources(const std::string& path) {
  return toolkit::objects::InstantiateAsset(engine::Assets::Load(path), path);
}

void GameObject::Destroy(engine::GameObject* gameObject, float time) {
  if (gameObject == nullptr) return;
  // Hide has to come first: inside the editor Release destroys the object at once, and the
  // reference must not be used afterwards.
  toolkit::objects::Hide(*gameObject);
  toolkit::objects::Release(*gameObject, time);
}

engine::GameObject* GameObject::Clone(const engine::GameObject* gameObject, engine::GameObject* parent) {
  return toolkit::objects::CloneKeepingLocalScaleAndPosition(gameObject, parent);
}

}  // namespace Quillmarsh::Basic
