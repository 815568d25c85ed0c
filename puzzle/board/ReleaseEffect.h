#pragma once
// The flying copy of a cell whose release starts; for the flower kinds, the shrink-and-turn that
// hides the cell's picture until the effect has finished and the kind's finish action shows it.

#include <vector>

#include "engine/Math.h"
#include "engine/media/ParticleSystem.h"
#include "puzzle/board/BlockEffect.h"

class ReleaseEffect : public BlockEffect {
 public:
  static inline std::vector<engine::Ref<ReleaseEffect>> effectList;
  static inline engine::Ref<ReleaseEffect> original;
  static constexpr float alphaMoveSpeed = 6.0f;

  engine::Ref<engine::ParticleSystem> particle;
  engine::Vector2 goalScale{1, 1};
  bool flower = false;
  engine::Ref<Block> target;

  static void Create(Block* block);
  void TweenEnd();
  void OnEnable() override;
  const engine::MessageTable& Messages() const override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
  void WriteAlpha() override;
};
