#pragma once
// The engine's debug line drawing: lines drawn into the scene view for a while, kept in a bounded
// list so that a game drawing every frame uses flat memory. A line of duration 0 shows for the
// frame it was drawn in; a longer one until that many seconds of game time have passed. Beside
// them the editor's pause.

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace engine {

class DebugDraw {
 public:
  struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    float duration = 0;
    bool depthTest = true;
    float drawnAt = 0;   // game time
    int drawnFrame = 0;  // frame count
  };

  static constexpr std::size_t kCapacity = 256;

  static void AddLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest);
  // The lines showing now, oldest first.
  static std::vector<Line> Showing();
  // The editor's pause: counted in the editor (its frame loop stops stepping), nothing in a player.
  static void Break();
  static int breaks();

  static void Reset();
};

}  // namespace engine
