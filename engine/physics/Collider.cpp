/*
 * Keeps the list of living colliders, which constructors join and the destructor leaves, and has
 * trigger stepping start once a collider is enabled.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {
namespace {
std::vector<Collider*>& liveColliders() {
  static std::vector<Collider*> all;
  return all;
}
}  // namespace

Collider::Collider() { liveColliders().push_back(this); }
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {
  // A copy must list itself too, or searches would miss it.
  liveColliders().push_back(this);
}
Collider::~Collider() { std::erase(liveColliders(), this); }

const std::vector<Collider*>& Collider::All() { return liveColliders(); }

void Collider::OnEnable() { Physics::EnsureStepping(); }

}  // namespace engine
