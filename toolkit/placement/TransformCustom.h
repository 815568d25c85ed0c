#pragma once
// Placement helpers of the middle toolkit generation: Set (replace) or Add (add to) the world
// position, local position, local scale, world Euler angles or local Euler angles, all three
// components or one (X, Y, Z). A one-axis member reads the current value of the same property in
// the same space, changes that component and writes the whole value back.

#include "engine/Transform.h"

namespace Quill {

class TransformCustom {
 public:
  enum class Property { Position, LocalPosition, LocalScale, EulerAngles, LocalEulerAngles };
  enum class Axis { X, Y, Z };

  static engine::Vector3 Get(const engine::Transform& t, Property property);
  static void Put(engine::Transform& t, Property property, const engine::Vector3& value);
  static void SetAxis(engine::Transform& t, Property property, Axis axis, float value);
  static void AddAxis(engine::Transform& t, Property property, Axis axis, float value);
  static void Add(engine::Transform& t, Property property, const engine::Vector3& value) {
    Put(t, property, Get(t, property) + value);
  }

#define QUILL_TRANSFORM_MEMBERS(Name) \
  static void Set##Name(engine::Transform& t, float x, float y, float z) { Put(t, Property::Name, {x, y, z}); } \
  static void Set##Name##X(engine::Transform& t, float x) { SetAxis(t, Property::Name, Axis::X, x); } \
  static void Set##Name##Y(engine::Transform& t, float y) { SetAxis(t, Property::Name, Axis::Y, y); } \
  static void Set##Name##Z(engine::Transform& t, float z) { SetAxis(t, Property::Name, Axis::Z, z); } \
  static void Add##Name(engine::Transform& t, float x, float y, float z) { Add(t, Property::Name, {x, y, z}); } \
  static void Add##Name##X(engine::Transform& t, float x) { AddAxis(t, Property::Name, Axis::X, x); } \
  static void Add##Name##Y(engine::Transform& t, float y) { AddAxis(t, Property::Name, Axis::Y, y); } \
  static void Add##Name##Z(engine::Transform& t, float z) { AddAxis(t, Property::Name, Axis::Z, z); }

  // SetPosition, SetPositionX … AddPositionZ, and likewise for the other four properties.
  QUILL_TRANSFORM_MEMBERS(Position)
  QUILL_TRANSFORM_MEMBERS(LocalPosition)
  QUILL_TRANSFORM_MEMBERS(LocalScale)
  QUILL_TRANSFORM_MEMBERS(EulerAngles)
  QUILL_TRANSFORM_MEMBERS(LocalEulerAngles)
#undef QUILL_TRANSFORM_MEMBERS
};

}  // namespace Quill
