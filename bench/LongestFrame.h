#pragma once
// The longest frame, in wall seconds, of the frames stepped until `finished` is set (a request's
// finally callback sets it) or `limit` passes; `frames` counts them.

#include <algorithm>
#include <chrono>

#include "engine/World.h"

namespace bench {

inline double LongestFrameUntil(const bool& finished, std::chrono::seconds limit, int& frames) {
  double longest = 0;
  frames = 0;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!finished && std::chrono::steady_clock::now() < deadline) {
    const auto begin = std::chrono::steady_clock::now();
    engine::World::Current().StepFrames(1, 1.0f / 60.0f);
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    ++frames;
  }
  return longest;
}

}  // namespace bench
