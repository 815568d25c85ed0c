#pragma once
// The two-picture animation of the promotion icons: a hamster ("hamster_") or a cat ("ad_cat")
// of one of five kinds, showing its "_4" picture for 0.75 seconds and its "_5" picture until 1.5
// seconds have passed; the frame that passes 1.5 seconds still shows "_5" and restarts the cycle.

#include <string>

namespace CatIconAnimation {

std::string Prefix(bool hamster);
// Advances the timer by the frame time and gives the picture's suffix.
std::string Step(float& timer, float deltaTime);

}  // namespace CatIconAnimation
