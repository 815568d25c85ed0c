#include "toolkit/objects/ObjectClone.h"

#include "toolkit/Debug.h"

namespace toolkit::objects {

engine::GameObject* CloneKeepingLocalScaleAndPosition(const engine::GameObject* source, engine::GameObject* parent) {
  if (source == nullptr || !source->IsAlive()) {
    Debug::LogWarning("Clone: there is no object to copy");
    return nullptr;
  }
  // Made beside the source, the copy has its world placement; attaching it elsewhere keeps that.
  engine::GameObject* copy = engine::GameObject::Instantiate(*source, source->parent());
  if (copy == nullptr) return nullptr;
  copy->SetName(source->name());
  engine::GameObject* target = parent != nullptr ? parent : source->parent();
  if (target != copy->parent()) copy->SetParent(target, true);
  copy->transform().SetLocalScale(source->transform().localScale());
  copy->transform().SetLocalPosition(source->transform().localPosition());
  return copy;
}

}  // namespace toolkit::objects
