#pragma once
// Where the sharing buttons sit in the scenes: the cage header's camera button with its
// screenshot window, the result screen's stage share, and the invite share beside the
// invitation code window's entry.

#include "engine/GameObject.h"
#include "engine/Math.h"

class InviteShareButton;
class ScreenShotButton;
class StageShareButton;

// `button` is the scene's camera button; `frontPanel` the UI moved out of the picture.
ScreenShotButton* BuildScreenShot(engine::GameObject* uiRoot, engine::GameObject* button, engine::GameObject* frontPanel);
// Makes the result screen's placeholder object a share button.
StageShareButton* BuildStageShareButton(engine::GameObject* object);
InviteShareButton* PlaceInviteShareButton(engine::GameObject* parent, engine::Vector3 position);
