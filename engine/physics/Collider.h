#pragma once
// Base of the 3D collision shapes used for touch ray casts and trigger contacts. Shapes follow
// their object's world placement (position, rotation, scale). Every living collider is listed in
// creation order, so searches over them are cheap and deterministic.

#include <vector>

#include "engine/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider : public Component {
 public:
  // A trigger takes part in contacts (OnTriggerEnter/Stay/Exit) and is still hit by ray casts.
  bool isTrigger = false;

  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  // Enabled and on an object active in the hierarchy.
  bool participates() const { return IsAlive() && !IsDestroying() && isActiveAndEnabled(); }

  // The nearest entry point of the ray into this shape within maxDistance. A ray that starts
  // inside the shape does not hit it.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

  // Every collider alive now, in creation order.
  static const std::vector<Collider*>& All();

  void OnEnable() override;
};

}  // namespace engine
