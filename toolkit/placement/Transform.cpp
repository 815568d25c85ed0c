#include "toolkit/placement/Transform.h"

namespace Quillmarsh::Basic {

void Transform::SetPosition(engine::Transform& transform, float x, float y, float z) {
  transform.SetLocalPosition({x, y, z});
}

void Transform::SetPositionX(engine::Transform& transform, float x) {
  engine::Vector3 p = transform.localPosition();
  p.x = x;
  transform.SetLocalPosition(p);
}

void Transform::SetPositionY(engine::Transform& transform, float y) {
  engine::Vector3 p = transform.localPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}

void Transform::SetPositionZ(engine::Transform& transform, float z) {
  engine::Vector3 p = transform.localPosition();
  p.z = z;
  transform.SetLocalPosition(p);
}

void Transform::SetPositionZero(engine::Transform& transform) { transform.SetLocalPosition(engine::Vector3::zero()); }

void Transform::SetScaleX(engine::Transform& transform, float x) {
  engine::Vector3 s = transform.localScale();
  s.x = x;
  transform.SetLocalScale(s);
}

void Transform::SetScaleY(engine::Transform& transform, float y) {
  engine::Vector3 s = transform.localScale();
  s.y = y;
  transform.SetLocalScale(s);
}

void Transform::SetScaleZ(engine::Transform& transform, float z) {
  engine::Vector3 s = transform.localScale();
  s.z = z;
  transform.SetLocalScale(s);
}

void Transform::ScaleZero(engine::Transform& transform) { transform.SetLocalScale(engine::Vector3::zero()); }

}  // namespace Quillmarsh::Basic
