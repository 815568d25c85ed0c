/*
 * Collects undelivered by-name calls in one bounded queue while watching is on. Take hands over
 * the entries but leaves the loss count, which SetWatching sets back to zero.
 */
#include "engine/DroppedCalls.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

const char* ReasonText(DroppedCall::Reason reason) {
  switch (reason) {
    case DroppedCall::Reason::InactiveTarget: return "the target is inactive";
    case DroppedCall::Reason::NoReceiver: return "no component of the target answers it";
    case DroppedCall::Reason::MissingTarget: return "the target is missing";
  }
  return "";
}

std::deque<DroppedCall>& DroppedCalls::entries() {
  static std::deque<DroppedCall> record;
  return record;
}

void DroppedCalls::SetWatching(bool on) {
  watching_ = on;
  lost_ = 0;
  entries().clear();
}

void DroppedCalls::Note(const GameObject* target, const std::string& method, DroppedCall::Reason reason) {
  if (!watching_) return;
  auto& record = entries();
  // When 1024 entries are held, the next note pushes out the first and adds one to the loss count.
  if (record.size() == kCapacity) {
    record.pop_front();
    ++lost_;
  }
  // The path is stored as text, so reading an entry later does not need the target.
  record.push_back({target != nullptr ? PathOf(*target) : std::string{}, method, reason, World::Current().frameCount()});
}

std::vector<DroppedCall> DroppedCalls::Take() {
  auto& record = entries();
  std::vector<DroppedCall> out(record.begin(), record.end());
  record.clear();
  return out;
}

std::string DroppedCalls::PathOf(const GameObject& object) {
  std::string path = object.name();
  // Names go in front while climbing: C under B under A becomes "B/C", then "A/B/C".
  for (const GameObject* at = object.parent(); at != nullptr; at = at->parent()) path = at->name() + "/" + path;
  return path;
}

}  // namespace engine
