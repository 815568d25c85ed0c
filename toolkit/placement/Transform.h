#pragma once
// Placement helpers of the oldest toolkit generation: they change one part of an object's LOCAL
// position or local scale and keep the rest.

#include "engine/Transform.h"

namespace Quillmarsh::Basic {

class Transform {
 public:
  static void SetPosition(engine::Transform& transform, float x, float y, float z);
  static void SetPositionX(engine::Transform& transform, float x);
  static void SetPositionY(engine::Transform& transform, float y);
  static void SetPositionZ(engine::Transform& transform, float z);
  static void SetPositionZero(engine::Transform& transform);
  static void SetScaleX(engine::Transform& transform, float x);
  static void SetScaleY(engine::Transform& transform, float y);
  static void SetScaleZ(engine::Transform& transform, float z);
  static void ScaleZero(engine::Transform& transform);
};

}  // namespace Quillmarsh::Basic
