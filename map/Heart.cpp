#include "map/Heart.h"

#include "engine/World.h"

namespace {
const bool kResetRegistered = (engine::World::AddStaticReset(&Heart::ResetStatics), true);
}

void Heart::Start() {
  (void)kResetRegistered;
  HeartAnimeNum = 0;
}
