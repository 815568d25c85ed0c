#pragma once
// The guild windows as the cage holds them: one window of five pages (guild list, a guild's
// members, creation, the player's own guild with its battle view, the league's cups and prizes)
// opened from the cage menu, its message and confirmation windows, and the guild naming dialog.

#include "engine/GameObject.h"

class CageManager;
class GuildManager;

namespace online {

// Under `uiRoot`; the menu's guild button goes into the cage's menu window. The guild naming
// dialog "UI Root/GuildNameInputWindow", when the scene has one, sends its name here.
GuildManager* PlaceCageGuildWindows(engine::GameObject* uiRoot, CageManager& cage);

}  // namespace online
