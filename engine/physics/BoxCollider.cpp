/*
 * Places the box in the world and intersects rays with it. Raycast turns the ray into the box's
 * own axes, where the box is three pairs of parallel planes, and narrows down the stretch of the
 * ray that lies between all of them.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

OrientedBox BoxCollider::WorldBox() const {
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  const Vector3 absScale{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  return {t.TransformPoint(center), t.rotation(), Vector3::Scale(size * 0.5f, absScale)};
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const OrientedBox box = WorldBox();
  const Quaternion inverse = box.rotation.Inverse();
  const Vector3 o = inverse * (ray.origin - box.centre);
  const Vector3 d = inverse * ray.direction;
  const float origin[3] = {o.x, o.y, o.z};
  const float dir[3] = {d.x, d.y, d.z};
  const float half[3] = {std::fabs(box.halfExtents.x), std::fabs(box.halfExtents.y), std::fabs(box.halfExtents.z)};
  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < 1e-8f) {
      // Parallel to these two faces, the ray is between them along its whole length or nowhere,
      // and dividing by dir would be meaningless.
      if (origin[i] < -half[i] || origin[i] > half[i]) return false;
      continue;
    }
    // With half 1, origin -5 and direction 1, the ray enters at 4 and leaves at 6.
    float t1 = (-half[i] - origin[i]) / dir[i];
    float t2 = (half[i] - origin[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    // Equality must pass: on an axis of size 0 the entry and exit are the same.
    if (tMin > tMax) return false;
  }
  if (tMin < 0 || tMin > maxDistance) return false;  // starts inside, behind, or too far
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = tMin;
  hit.point = ray.GetPoint(tMin);
  return true;
}

}  // namespace engine
