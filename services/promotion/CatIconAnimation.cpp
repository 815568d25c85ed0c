/*
 * The timer belongs to the caller, so each icon keeps its own phase and this code holds no state.
 */
#include "services/promotion/CatIconAnimation.h"

namespace CatIconAnimation {

std::string Prefix(bool hamster) { return hamster ? "hamster_" : "ad_cat"; }

std::string Step(float& timer, float deltaTime) {
  timer += deltaTime;
  if (timer <= 0.75f) return "_4";
  if (timer > 1.5f) timer = 0;
  return "_5";
}

}  // namespace CatIconAnimation
