#pragma once
// The engine's own demo scene: hamster-ball movers spawned from a template, bouncing in a box,
// pulsed by a routine through by-name messages and retired after a random lifetime. It touches
// every moving part of the frame loop, so its state hash pins the engine's determinism.

#include <cstdint>
#include <string>

namespace engine::demo {

constexpr const char* kSceneName = "Demo";

// Registers the scene under kSceneName.
void RegisterDemoScene();

struct DemoResult {
  uint64_t hash = 0;
  int liveMovers = 0;
  int spawned = 0;
  int pulses = 0;
};

// Loads the scene in a fresh world and steps `frames` frames of 1/60 s with the shared random
// source seeded by `seed`.
DemoResult RunDemo(int frames, uint32_t seed);

// The hash of the current demo state (movers' placement, counters, random source).
uint64_t DemoStateHash();

}  // namespace engine::demo
