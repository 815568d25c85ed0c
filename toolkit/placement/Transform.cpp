/*
 * Changes an object's local position and scale through the engine transform. The one-axis setters
 * pass a pointer to the wanted vector member to one of two helpers, which read the whole vector,
 * replace that member and write the vector back. The remaining methods write a whole vector
 * without reading the old one.
 */
#include "toolkit/placement/Transform.h"

namespace Quillmarsh::Basic {
namespace {

// One axis of the local position or scale set, the other two kept.
void SetLocalPositionAxis(engine::Transform& transform, float engine::Vector3::*axis, float value) {
  // p is a local copy, so nothing moves until it is written back. With (1, 2, 3), the x axis and
  // the value 5, the transform receives (5, 2, 3).
  engine::Vector3 p = transform.localPosition();
  p.*axis = value;
  transform.SetLocalPosition(p);
}

void SetLocalScaleAxis(engine::Transform& transform, float engine::Vector3::*axis, float value) {
  engine::Vector3 s = transform.localScale();
  s.*axis = value;
  transform.SetLocalScale(s);
}

}  // namespace

void Transform::SetPosition(engine::Transform& transform, float x, float y, float z) {
  transform.SetLocalPosition({x, y, z});
}

void Transform::SetPositionX(engine::Transform& transform, float x) {
  SetLocalPositionAxis(transform, &engine::Vector3::x, x);
}
void Transform::SetPositionY(engine::Transform& transform, float y) {
  SetLocalPositionAxis(transform, &engine::Vector3::y, y);
}
void Transform::SetPositionZ(engine::Transform& transform, float z) {
  SetLocalPositionAxis(transform, &engine::Vector3::z, z);
}

void Transform::SetPositionZero(engine::Transform& transform) { transform.SetLocalPosition(engine::Vector3::zero()); }

void Transform::SetScaleX(engine::Transform& transform, float x) {
  SetLocalScaleAxis(transform, &engine::Vector3::x, x);
}
void Transform::SetScaleY(engine::Transform& transform, float y) {
  SetLocalScaleAxis(transform, &engine::Vector3::y, y);
}
void Transform::SetScaleZ(engine::Transform& transform, float z) {
  SetLocalScaleAxis(transform, &engine::Vector3::z, z);
}

void Transform::ScaleZero(engine::Transform& transform) { transform.SetLocalScale(engine::Vector3::zero()); }

}  // namespace Quillmarsh::Basic
