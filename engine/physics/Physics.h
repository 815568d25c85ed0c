#pragma once
// Ray casts into the collision shapes and trigger contacts between them.
//
// Trigger contacts are worked out after each fixed step: for every pair of participating
// colliders on different objects of which at least one is a trigger, overlapping shapes get
// "OnTriggerEnter" on the first step they overlap, "OnTriggerStay" on every later step and
// "OnTriggerExit" on the first step they no longer do (also when one of them is disabled,
// deactivated or destroyed; only the side still alive hears it). Each message goes by name to
// the object of one collider and carries the other collider as its value, so a receiver
// declares `void OnTriggerEnter(engine::Collider* other)`.

#include <vector>

#include "engine/physics/Ray.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr int kAllLayers = -1;

  // The nearest hit over enabled colliders on active objects whose layer is in the mask.
  // Equal distances go to the collider made first.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kAllLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
  // Whether two shapes overlap now (touching counts).
  static bool Overlap(const Collider& a, const Collider& b);

  // Works out the trigger contacts once; the world runs it after each fixed step.
  static void StepTriggers();
  // Makes sure the current world runs StepTriggers (colliders call it when enabled).
  static void EnsureStepping();
};

}  // namespace engine
