/*
 * Ties a component to its owning object and to the current world. Routines, delayed calls and
 * enable changes are handed to World::Current(), and by-name messages go to the owner. The owner
 * stays null until GameObject::Attach sets it, which is why several methods test for it first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// Only the enabled flag is taken over; owner, wake and start flags, world index and idle phases
// fall back to their defaults.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() = default;

// Precondition: the component is attached, since the owner is used directly.
Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const {
  static const std::string none;
  return owner_ ? owner_->name() : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner, or once destroyed, only the flag changes.
  if (owner_ != nullptr && IsAlive()) World::Current().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return IsAlive() && enabled_ && owner_ != nullptr && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(const RoutineHandle& handle) { World::Current().StopRoutine(handle); }
void Component::StopAllRoutines() { World::Current().StopRoutinesOf(*this); }

void Component::Invoke(const std::string& method, float delay) { World::Current().AddInvoke(*this, method, delay, -1); }
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  World::Current().AddInvoke(*this, method, delay, rate);
}
// A null name means every method; IsInvoking uses the same convention.
void Component::CancelInvoke() { World::Current().CancelInvoke(*this, nullptr); }
void Component::CancelInvoke(const std::string& method) { World::Current().CancelInvoke(*this, &method); }
bool Component::IsInvoking(const std::string& method) const { return World::Current().IsInvoking(*this, &method); }
bool Component::IsInvoking() const { return World::Current().IsInvoking(*this, nullptr); }

void Component::SendMessage(const std::string& method, MessageValue value, SendMessageOptions options) const {
  if (owner_ != nullptr) owner_->SendMessage(method, std::move(value), options);
}

}  // namespace engine
