#pragma once
// The controller of the map scene "StageSelect000". Its statics are how other scenes talk to the
// map. ReadyActive tells whether a ready window (or one of its companions) is open: the map
// clears it when the scene wakes and recomputes it at the end of every frame's step; a stage-icon
// tap or an event-window button sets it as it opens its window, and both refuse to open while it
// is set.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class StageSelectManager : public engine::Component {
 public:
  static inline bool ReadyActive = false;
  // Open the ready window when the map scene arrives (set by screens that send the player here).
  static inline bool ReadyWindowStartOpen = false;

  // Scene setting: the ready window and its companion windows.
  std::vector<engine::Ref<engine::GameObject>> readyWindowList;

  void Awake() override;
  void Update() override;

  static void ResetStatics() {
    ReadyActive = false;
    ReadyWindowStartOpen = false;
  }
};
