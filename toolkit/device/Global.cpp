#include "toolkit/device/Global.h"

#include "engine/World.h"

namespace {
const bool kResetRegistered = (engine::World::AddStaticReset([] { Global::Reset(); }), true);
}  // namespace

void Global::Reset() {
  (void)kResetRegistered;
  mono = nullptr;
  scene = nullptr;
  deviceId.clear();
  country.clear();
}
