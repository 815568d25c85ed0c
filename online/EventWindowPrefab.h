#pragma once
// The event windows as the hub scenes place them: the window with its How-to, reward and ranking
// tabs, the play and close buttons and the loading message; the ranking popup with its clipped,
// scrolling list of row widgets, the own place and (for two-week kinds) the week buttons; the
// version-up popup; and the lock, level-lock, balloon and finger marks on the header's button.

#include <string>

#include "engine/GameObject.h"
#include "online/EventWindow.h"

class Header;
class RaceRankingManager;
class StageSelectManager;

namespace online {

// Builds the window's objects under `root` and binds them to `window`. The marks go on the
// header's `button` (none: no marks); the play button also sends `playMethod` to `playTarget`
// (the map's endless-event start) when both are given.
void BuildEventWindow(EventWindow& window, engine::GameObject* root, engine::GameObject* button,
                      engine::GameObject* playTarget, const std::string& playMethod);

template <class T>
T* PlaceEventWindow(const std::string& name, engine::GameObject* root, engine::GameObject* button,
                    engine::GameObject* playTarget, const std::string& playMethod = "PlayEndlessEvent") {
  T* window = engine::GameObject::Create(name, root)->AddComponent<T>();
  BuildEventWindow(*window, root, button, playTarget, playMethod);
  return window;
}

// The map's normal, weekly and rival-battle windows (and the guild window, which stays locked),
// bound to the header's buttons and counted among the map's ready windows.
void PlaceMapEventWindows(Header& header, StageSelectManager& manager, engine::GameObject* root);

// The cage's guild window (which stays locked) and, in the dress-up view, the race entry panel
// with its difficulty choice, its used-up notice and the button the header shows for it.
void PlaceCageEventWindows(Header& header, engine::GameObject* root);
RaceRankingManager* PlaceCageRaceWindow(Header& header, engine::GameObject* root);

}  // namespace online
