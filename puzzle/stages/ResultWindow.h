#pragma once
// The result panel: hidden and reset until the stage ends, then its logo fades in over a second
// and its window unfolds (the window's open-finished action is set by the stage flow).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "shell/Window.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class Score;

class ResultWindow : public engine::Component {
 public:
  engine::Ref<Score> score;
  engine::Ref<ui::Label> scoreLabel;
  engine::Ref<ui::Sprite> resultLogo;
  bool resultLogoFade = false;
  engine::Ref<::Window> window;
  engine::Ref<engine::GameObject> Filter;
  engine::Ref<ui::Sprite> retryLogo;

  void Awake() override { InitOpenAnimation(); }
  void Update() override { UpdateOpenAnimation(); }

  void InitOpenAnimation();
  void Open();
  void ResultFadeFinish();
  void UpdateOpenAnimation();

  const engine::MessageTable& Messages() const override;
};
