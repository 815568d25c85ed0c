#include "shell/Setting.h"

#include "engine/World.h"

bool Setting::IsOnline = false;

namespace {
const bool kResetRegistered = (engine::World::AddStaticReset([] { Setting::Reset(); }), true);
}

void Setting::Reset() {
  (void)kResetRegistered;
  IsOnline = false;
}
