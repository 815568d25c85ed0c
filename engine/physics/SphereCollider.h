#pragma once
// A sphere: centre in the object's local space and a radius scaled by the largest axis of the
// object's world scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  Vector3 WorldCentre() const;
  float WorldRadius() const;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
