#pragma once
// The goal window at the start of a stage: one line per kind of goal of the board and the stage
// record, closed by itself two seconds after the scene began. Not shown on the first play of a
// lesson stage nor on endless event stages.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Messages.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"

class BlockManager;
class StageModeManager;

class MissionWindow : public engine::Component {
 public:
  static constexpr float closeTime = 2.0f;

  engine::Ref<MessageWindow> window;  // a window of its own (not the lessons' one)
  engine::Ref<BlockManager> blockManager;
  engine::Ref<StageModeManager> stageModeManager;
  float timer = 0;
  std::vector<int32_t> TutorialStageList{1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 37, 336, 378, 403};
  std::vector<int32_t> TutorialDifficultStageList{1};

  // Builds the goal lines onto the window's text and opens it when there is any.
  void Open();
  // The goal lines of the stage as they stand, one per line.
  std::string GoalText() const;
  void Update() override;

  const engine::MessageTable& Messages() const override;
};
