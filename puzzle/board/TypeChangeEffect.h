#pragma once
// The effect over a cell that starts changing into another kind: the new kind's sprite shrinks in
// from twice its size with a turn and fades within a second. While any is playing the board does
// not count as at rest for the clear bonus (BlockManager::CheckFree(true)).

#include <vector>

#include "engine/Math.h"
#include "engine/media/ParticleSystem.h"
#include "puzzle/board/BlockEffect.h"

class TypeChangeEffect : public BlockEffect {
 public:
  static inline std::vector<engine::Ref<TypeChangeEffect>> effectList;
  static inline engine::Ref<TypeChangeEffect> original;
  static constexpr float alphaMoveSpeed = 15.0f;

  engine::Ref<engine::ParticleSystem> particle;
  engine::Vector2 goalScale{2, 2};

  static void Create(Block* block);
  static bool CheckActive() { return AnyActive(effectList); }

  void OnEnable() override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
};
