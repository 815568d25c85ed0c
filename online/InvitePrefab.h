#pragma once
// The invitation windows as the map holds them: the code window with its text entry, OK button
// and reason line, opened by the entry button; the ladder window with its rows, meter and count,
// opened by the ladder button. Both buttons sit in the settings window.

#include "engine/GameObject.h"

class InviteManager;

namespace online {

// The windows under `root`; the entry and ladder buttons under `buttons` (the settings window's
// panel on the map).
InviteManager* PlaceInviteWindows(engine::GameObject* root, engine::GameObject* buttons);

}  // namespace online
