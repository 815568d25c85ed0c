#pragma once
// The race's first-time help: a first window, then pages stepped one by one; the last page ends
// the help and lets the countdown start.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class MessageWindow;
class RaceModeManager;

class RaceTutorial : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> helpList;
  engine::Ref<MessageWindow> firstWindow;
  engine::Ref<engine::GameObject> helpWindow;
  engine::Ref<engine::GameObject> firstFilter;  // the first window's filter
  engine::Ref<RaceModeManager> raceModeManager;
  int32_t helpid = 0;

  void HelpOpen();
  void HelpStart();
  void NextHelp();
  const engine::MessageTable& Messages() const override;
};
