#pragma once
// The time limit of a timed stage: a bar that fills with the seconds left, a label of whole
// seconds, the count-down sound when five seconds are left and a fading "+N" when time is added.
// The stage controller configures it (speed, maxTime, Init), starts and stops it through `stop`
// and reads restTime; the board adds the bonus of its add-time blocks.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class StageModeManager;

class TimeGauge : public engine::Component {
 public:
  // The most the bar's fill changes in one frame.
  static constexpr float TimeGaugeSpeed = 1.0f / 30.0f;

  engine::Ref<StageModeManager> stageModeManager;  // while missing, the gauge does not count
  float maxTime = 100.0f;                          // 0: no time limit
  float restTime = 0;
  float speed = 0.01f;
  bool stop = false;
  engine::Ref<ui::Sprite> timeGaugeSprite;
  engine::Ref<ui::Label> addTimeLabel;
  float labelFadeSpeed = 0.5f;
  engine::Ref<ui::Label> restTimeLabel;
  float addTimeLabelAlpha = 0;
  float addTime = 0;
  bool addTimeFlag = false;  // the board's time bonus counts (scene-set)

  void OnEnable() override { Init(); }
  void Init() { restTime = maxTime; }
  // Adds time of at least one second when the gauge takes bonus time or for a continue.
  void AddTime(float time, bool continueFlag);
  void Update() override;

  const engine::MessageTable& Messages() const override;
};
