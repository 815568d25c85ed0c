/*
 * Keeps debug lines in one shared list, each stamped with the game time and frame at which it was
 * added. Adding first removes lines that have run out, and reading filters again because more may
 * expire in between.
 */
#include "engine/DebugDraw.h"

#include <algorithm>
#include <deque>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

std::deque<DebugDraw::Line>& Lines() {
  static std::deque<DebugDraw::Line> lines;
  return lines;
}

bool Shows(const DebugDraw::Line& line) {
  if (line.duration <= 0) return line.drawnFrame == Time::frameCount();
  // The end is inclusive: a line drawn at 2.0 for 0.5 seconds still shows at 2.5.
  return Time::time() <= line.drawnAt + line.duration;
}

int& Breaks() {
  static int breaks = 0;
  return breaks;
}

ENGINE_STATIC_RESET([] { DebugDraw::Reset(); });

}  // namespace

void DebugDraw::AddLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) {
  auto& lines = Lines();
  std::erase_if(lines, [](const Line& line) { return !Shows(line); });
  // With 256 lines still showing, the oldest gives way early.
  if (lines.size() >= kCapacity) lines.pop_front();
  lines.push_back({from, to, color, duration, depthTest, Time::time(), Time::frameCount()});
}

std::vector<DebugDraw::Line> DebugDraw::Showing() {
  std::vector<Line> showing;
  for (const Line& line : Lines()) {
    if (Shows(line)) showing.push_back(line);
  }
  return showing;
}

void DebugDraw::Break() {
  if (Application::isEditor()) ++Breaks();
}

int DebugDraw::breaks() { return Breaks(); }

void DebugDraw::Reset() {
  Lines().clear();
  Breaks() = 0;
}

}  // namespace engine
