#pragma once
// The keep-alive rule of the database holders and access components: the first component of a
// class to wake keeps its object through every scene load; a later copy (a scene that places the
// same objects again) removes its own object when it wakes. The flag is cleared only by a world
// reset (tests).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

template <class T>
class KeepAlive {
 public:
  static inline bool objCreated = false;

 protected:
  // True when `self` is the first of its class and stays; false when its object was destroyed.
  static bool KeepAliveOnWake(engine::Component& self) {
    [[maybe_unused]] static const bool resetRegistered =
        (engine::World::AddStaticReset([] { objCreated = false; }), true);
    engine::GameObject* object = self.gameObject();
    if (objCreated) {
      engine::GameObject::Destroy(object);
      return false;
    }
    engine::GameObject::DontDestroyOnLoad(object->root());
    objCreated = true;
    return true;
  }
};
