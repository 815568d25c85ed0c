/*
 * Intersects a ray with a sphere by solving a quadratic for the distance, after taking the local
 * centre and radius to world space.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

Vector3 SphereCollider::WorldCentre() const { return transform().TransformPoint(center); }

float SphereCollider::WorldRadius() const {
  const Vector3 s = transform().lossyScale();
  return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Vector3 m = ray.origin - WorldCentre();
  const float r = WorldRadius();
  const Vector3& d = ray.direction;
  // With a unit direction, points on the sphere satisfy t*t + 2*b*t + c = 0, and c is positive
  // when the ray starts outside.
  const float b = m.x * d.x + m.y * d.y + m.z * d.z;
  const float c = m.sqrMagnitude() - r * r;
  if (c > 0 && b > 0) return false;  // outside and pointing away
  const float disc = b * b - c;
  if (disc < 0) return false;
  // The smaller root is the entry point. Starting 5 before the centre of a sphere of radius 1
  // gives b = -5, c = 24, disc = 1 and t = 4.
  const float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return false;  // starts inside, or too far
  hit.collider = const_cast<SphereCollider*>(this);
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  return true;
}

}  // namespace engine
