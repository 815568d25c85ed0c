#pragma once
// The squash over a cell that was hit and still has life.

#include <vector>

#include "engine/Math.h"
#include "puzzle/board/BlockEffect.h"

class DamageEffect : public BlockEffect {
 public:
  static constexpr float alphaMoveSpeed = 6.0f;

  std::vector<engine::Ref<DamageEffect>> effectList;
  engine::Vector2 goalScale{1.4f, 0.6f};

  // Called on the template.
  void Create(Block* block);
  void OnEnable() override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
};
