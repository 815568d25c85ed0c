#pragma once
// The state of a stand-in service: one instance per type, put back to its start by the
// world's reset (T::Reset), so every test begins with a fresh service.

#include "engine/World.h"

namespace device {

template <class T>
T& StaticState() {
  static T state;
  static const bool registered = [] {
    engine::World::AddStaticReset([] { StaticState<T>().Reset(); });
    return true;
  }();
  (void)registered;
  return state;
}

}  // namespace device
