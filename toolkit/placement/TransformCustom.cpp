/*
 * Reads and writes one of five transform properties chosen by an enum value. Get and Put hold the
 * mapping from property to engine call, and the one-axis methods are built on them: fetch the
 * vector, change one component, store it. A new property needs a case in both, or it would be read
 * as local Euler angles and never written.
 */
#include "toolkit/placement/TransformCustom.h"

namespace Quill {
namespace {

// Returns a reference into v, so the callers can assign or add through it; v must outlive that
// use.
float& Component(engine::Vector3& v, TransformCustom::Axis axis) {
  switch (axis) {
    case TransformCustom::Axis::X: return v.x;
    case TransformCustom::Axis::Y: return v.y;
    case TransformCustom::Axis::Z: break;
  }
  return v.z;
}

}  // namespace

engine::Vector3 TransformCustom::Get(const engine::Transform& t, Property property) {
  switch (property) {
    case Property::Position: return t.position();
    case Property::LocalPosition: return t.localPosition();
    case Property::LocalScale: return t.localScale();
    case Property::EulerAngles: return t.eulerAngles();
    case Property::LocalEulerAngles: break;
  }
  return t.localEulerAngles();
}

void TransformCustom::Put(engine::Transform& t, Property property, const engine::Vector3& value) {
  switch (property) {
    case Property::Position: t.SetPosition(value); return;
    case Property::LocalPosition: t.SetLocalPosition(value); return;
    case Property::LocalScale: t.SetLocalScale(value); return;
    case Property::EulerAngles: t.SetEulerAngles(value); return;
    case Property::LocalEulerAngles: t.SetLocalEulerAngles(value); return;
  }
}

void TransformCustom::SetAxis(engine::Transform& t, Property property, Axis axis, float value) {
  engine::Vector3 v = Get(t, property);
  Component(v, axis) = value;
  Put(t, property, v);
}

void TransformCustom::AddAxis(engine::Transform& t, Property property, Axis axis, float value) {
  engine::Vector3 v = Get(t, property);
  // Adding 2.5 on X to (10, 0, 4) stores (12.5, 0, 4).
  Component(v, axis) += value;
  Put(t, property, v);
}

}  // namespace Quill
