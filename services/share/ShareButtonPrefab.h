#pragma once
// Where the sharing buttons sit in the scenes: the cage header's camera button with its
// screenshot window, the result screen's stage share, the invite share beside the
// invitation code window's entry, and the LINE and Twitter buttons of the out-of-lives window.

#include "engine/GameObject.h"
#include "engine/Math.h"

class InviteShareButton;
class LineSendMessageButtonCustom;
class ScreenShotButton;
class StageShareButton;
class TweetButtonCustom;

namespace services {

// `button` is the scene's camera button; `frontPanel` the UI moved out of the picture.
ScreenShotButton* BuildScreenShot(engine::GameObject* uiRoot, engine::GameObject* button,
                                  engine::GameObject* frontPanel);
// Makes the result screen's placeholder object a share button.
StageShareButton* BuildStageShareButton(engine::GameObject* object);
InviteShareButton* PlaceInviteShareButton(engine::GameObject* parent, engine::Vector3 position);

// The LINE and Twitter buttons side by side on `panel`, sharing the game with its store links,
// with the window that tells the player an app is missing (under `uiRoot`). Makes the scene's
// link opener when it has none.
struct ShareAppButtons {
  LineSendMessageButtonCustom* line = nullptr;
  TweetButtonCustom* tweet = nullptr;
};
ShareAppButtons PlaceShareAppButtons(engine::GameObject* uiRoot, engine::GameObject* panel,
                                     engine::Vector3 linePosition, engine::Vector3 tweetPosition);

}  // namespace services
