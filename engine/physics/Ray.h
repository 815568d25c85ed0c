#pragma once
// A ray and what a ray cast hits.

#include <limits>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Collider;
class GameObject;

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};  // unit length

  Ray() = default;
  // The direction is normalised; a zero direction becomes +z.
  Ray(const Vector3& origin, const Vector3& direction);
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  float distance = 0;
  GameObject* gameObject() const;  // the hit collider's object, null once it is gone
};

}  // namespace engine
