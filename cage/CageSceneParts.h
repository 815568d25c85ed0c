#pragma once
// The windows of the scene "Cage" that are built in files of their own.

#include "engine/GameObject.h"

class CageManager;

namespace cagescene {

// The cage help book (care and breeding topics, opened on a first visit and from the menu) and
// the dress-up help book of the playground.
void BuildHelpBooks(engine::GameObject* uiRoot, CageManager* cage);

}  // namespace cagescene
