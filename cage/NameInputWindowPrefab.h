#pragma once
// The naming dialogs of the hub scenes: a popup with its title, the name field (its own label
// hidden, the dialog's label showing the text, the server's separators cleaned out as the player
// types), the confirm button that saves and the random button (shown only at the player's first
// naming) that fills in a name.
//
// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// NameInputWindow: inputName, window, titleText, randomObject, randomText. Setting: nameInputWindow.

#include <string>

#include "engine/GameObject.h"

class NameInputWindow;

namespace cage {

// One naming dialog under `uiRoot`, named `name`: a hamster's with `catName`, a newborn's with
// both flags, else the player's or a guild's.
NameInputWindow* BuildNameInput(engine::GameObject* uiRoot, const std::string& name, bool catName, bool babyCatName);

// The player's own naming ("NameInputWindow"), which the name row of every settings window of
// the scene opens for a rename.
NameInputWindow* BuildPlayerNameInput(engine::GameObject* uiRoot);

}  // namespace cage
