/*
 * Looks states up by exact name, the first match winning; the returned pointers lead into states,
 * so changing that vector can invalidate them.
 */
#include "engine/media/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
  for (const AnimatorState& s : states) {
    if (s.name == stateName) return &s;
  }
  return nullptr;
}

const AnimatorState* AnimatorController::EntryState() const {
  if (const AnimatorState* s = FindState(defaultState)) return s;
  return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
