#pragma once
// The explosion over a defeated enemy: the enemy's picture grows with a bounce and a turn, rises
// along a curve and fades over 15 seconds (visible for the first five).

#include <vector>

#include "engine/Math.h"
#include "engine/media/ParticleSystem.h"
#include "puzzle/board/BlockEffect.h"
#include "ui/AnimationCurve.h"

class EnemyExplosion : public BlockEffect {
 public:
  static inline std::vector<engine::Ref<EnemyExplosion>> effectList;
  static inline engine::Ref<EnemyExplosion> original;
  static constexpr float alphaMoveSpeed = 1.0f;

  engine::Ref<engine::ParticleSystem> particle;
  engine::Vector2 goalScale{2, 2};
  ui::AnimationCurve positionYCurve = ui::AnimationCurve::Linear(0, 0, 1, 0);
  float timer = 0;

  static void Create(Block* block);
  void OnEnable() override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
  void UpdateExtras() override;
};
