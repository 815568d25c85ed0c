#pragma once
// A box: centre and size in the object's local space. A size of 0 on one axis makes a flat
// touch rectangle, which ray casts along that axis still hit.

#include "engine/physics/Collider.h"

namespace engine {

// A box placed in the world: centre, rotation and half extents along its own axes.
struct OrientedBox {
  Vector3 centre;
  Quaternion rotation;
  Vector3 halfExtents;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  OrientedBox WorldBox() const;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
