#pragma once
// The mode-select screen: a menu window that opens a fifth of a second after the scene starts and
// opens again whenever it has been closed, with the way to the stage map and to the leaderboards.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/MessageWindow.h"
#include "shell/TouchMessage.h"

class ModeSelectManager : public engine::Component {
 public:
  static constexpr float OpenDelay = 0.2f;

  engine::Ref<TouchMessage> stageButton;
  engine::Ref<engine::GameObject> defaultButtons;
  engine::Ref<engine::GameObject> loginButtons;
  engine::Ref<MessageWindow> window;
  float openTimer = OpenDelay;

  // After a social login: on to the stage map.
  void FacebookLoginFinish();
  // The leaderboards opened from here lead back here.
  void SetRankingToTitle();
  void InitStageButton();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;
};
