#pragma once
// The player-level meter of the stage result: the fill shows the normal star total between the
// current level's threshold and the next one. New stars fill it over 45 frames; each time the
// fill passes full it wraps (the label shows the level the result has just reached) and, when the
// fill reaches its target, the scene's call runs (the level-up window's Open or the result's own
// closing step).

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "toolkit/CallMethod.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class LevelMeter : public engine::Component {
 public:
  static constexpr int32_t RatioFrame = 45;

  // Scene settings.
  engine::Ref<ui::Label> levelNumLabel;
  engine::Ref<ui::Label> levelMaxLabel;
  engine::Ref<ui::Sprite> levelMeter;
  engine::Ref<engine::ParticleSystem> heartParticle;
  Quill::CallMethod callMethod;
  bool notStart = false;  // the result sets the meter up itself

  bool maxStart = false;
  int32_t haveStar = -1;
  int32_t haveStarPlus = -1;
  int32_t needStar = -1;
  float ratio = 0;
  float ratioPlus = 0;
  float ratioSpeed = 0;

  // Sets the meter up from the save record's level and the normal star total.
  void Init();
  // Fills the meter by `add` more stars over RatioFrame frames.
  void AddHaveStar(int32_t add);
  // At the top level: shows "MAX", runs the call and answers true.
  bool LevelMaxCheck();

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

 private:
  void SetFill(float value);
};
