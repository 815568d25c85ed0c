#pragma once
// A falling, spinning copy of a cell that a same-colour release hit.

#include <vector>

#include "engine/Math.h"
#include "puzzle/board/BlockEffect.h"

class RainbowBlockEffect : public BlockEffect {
 public:
  static constexpr float alphaMoveSpeed = 3.0f;

  std::vector<engine::Ref<RainbowBlockEffect>> effectList;
  engine::Vector3 goalScale{2.6f, 2.6f, 2.6f};

  // Called on the template.
  void Create(Block* block);
  void OnEnable() override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
  void UpdateExtras() override { SpinSprite(); }
};
