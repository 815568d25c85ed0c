/*
 * Derives world placement from local values by walking up the parents on each call. Nothing is
 * cached, so a change to a parent shows at once, at a cost that grows with depth. The parent links
 * themselves belong to GameObject, to which SetParent forwards.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  const Transform* p = parent();
  // Solves parent * local = world for local, so the parent's inverse has to stand on the left.
  localRotation_ = p ? p->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  // Scales, then rotates, then translates; InverseTransformPoint undoes these steps in the reverse
  // order.
  return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 scale = lossyScale();
  Vector3 v = rotation().Inverse() * (world - position());
  // A zero scale has no inverse, so that axis gives 0 rather than infinity or NaN.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

void Transform::CopyLocal(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
}

}  // namespace engine
