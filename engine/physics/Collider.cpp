#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {
namespace {
std::vector<Collider*>& registry() {
  static std::vector<Collider*> all;
  return all;
}
}  // namespace

Collider::Collider() { registry().push_back(this); }
Collider::Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) { registry().push_back(this); }
Collider::~Collider() { std::erase(registry(), this); }

const std::vector<Collider*>& Collider::All() { return registry(); }

void Collider::OnEnable() { Physics::EnsureStepping(); }

}  // namespace engine
