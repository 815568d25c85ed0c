#pragma once
// The visit windows of the scene "Cage": the list of players to visit (opened by the header's
// visit button), its error and first-visit explanation windows, the visited player's name bar,
// the friendship meter with its flying heart and the life reward window; the header's return
// button leads back to the own cage.

#include "engine/GameObject.h"
#include "engine/physics/Camera.h"

class CageManager;
class Header;
class VisitManager;

namespace cage {

VisitManager* BuildVisitWindows(engine::GameObject* uiRoot, Header& header, CageManager* cage, engine::Camera* camera);

}  // namespace cage
