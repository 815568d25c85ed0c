/*
 * Clears the shared identity texts and component references when statics are reset.
 */
#include "toolkit/device/Global.h"

#include "engine/World.h"

ENGINE_STATIC_RESET([] { Global::Reset(); });

void Global::Reset() {
  mono = nullptr;
  scene = nullptr;
  deviceId.clear();
  country.clear();
}
