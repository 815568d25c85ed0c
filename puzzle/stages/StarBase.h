#pragma once
// One star of the result's star display: a result star that pops in, or a cyan new star that flies
// to its target, spins and shrinks away.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/ParticleSystem.h"
#include "ui/Sprite.h"

class StarManager;

class StarBase : public engine::Component {
 public:
  static constexpr float defaultScale = 0.44f;
  static constexpr float defaultScaleCenter = 0.52f;

  engine::Ref<ui::Sprite> star;
  engine::Ref<StarManager> starManager;
  engine::Ref<engine::GameObject> scaleObject;
  engine::Ref<engine::GameObject> rotateObject;
  engine::Ref<engine::GameObject> moveTarget;
  engine::Ref<engine::GameObject> onCompleteTarget;
  std::string onComplete;
  engine::Ref<engine::ParticleSystem> bonusParticle;
  engine::Ref<engine::ParticleSystem> heartParticle;
  bool last = false;
  bool newStar = false;

  // A new star has landed.
  void FinishNewStarTween();

  const engine::MessageTable& Messages() const override;
};
