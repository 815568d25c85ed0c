/*
 * Scales a ray's direction to unit length, so distances along it are true lengths, and finds a
 * hit's object through its collider.
 */
#include "engine/physics/Ray.h"

#include "engine/physics/Collider.h"

namespace engine {

Ray::Ray(const Vector3& o, const Vector3& d) : origin(o) {
  const float length = d.magnitude();
  direction = length > 0 ? d / length : Vector3{0, 0, 1};
}

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
