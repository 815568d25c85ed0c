#pragma once
// Touch sparkles on the stage map: a touch-down puts a marker under the finger with a burst, and
// a finger held down leaves a trail of up to ParticleMax sparkles from a pool. Elsewhere than on
// the map it does nothing.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "ui/PropertyTweens.h"
#include "ui/Sprite.h"

class TouchParticle : public engine::Component {
 public:
  static constexpr const char* MapSceneName = "StageSelect000";
  static constexpr int32_t ParticleMax = 20;

  engine::Ref<engine::Camera> touchCamera;
  engine::Ref<engine::GameObject> activeFalse;  // the effect group
  engine::Ref<engine::GameObject> move;         // the touch marker
  engine::Ref<ui::Sprite> sprite;               // the marker's sprite
  engine::Ref<ui::ScaleTween> tweenScale;
  engine::Ref<engine::ParticleSystem> particle;                   // the press burst
  engine::Ref<engine::ParticleSystem> particleBase;               // the trail template
  std::vector<engine::Ref<engine::ParticleSystem>> particleList;  // the trail pool
  engine::Vector3 touchPos;
  bool touchFlag = false;
  bool touchDownFlag = false;
  float timer = 0;
  float particleChangeTime = 0;
  int32_t index = 0;  // next pool entry
  engine::Touch touch;

  void Start() override;
  void Update() override;
  // Bound to the end of the marker's scale tween.
  void EndTween();

  const engine::MessageTable& Messages() const override;

 private:
  static bool OnMap();
  bool AnyPlaying() const;
};
