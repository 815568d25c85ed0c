#pragma once
// The falling, spinning copy of a picture, like the time bomb's, for a scene that places one;
// the board itself creates none.

#include <vector>

#include "engine/Math.h"
#include "puzzle/board/BlockEffect.h"

class FlowerEffect : public BlockEffect {
 public:
  static constexpr float alphaMoveSpeed = 3.0f;

  std::vector<engine::Ref<FlowerEffect>> effectList;
  engine::Vector3 goalScale{2.6f, 2.6f, 2.6f};

  // Called on the template: block2's picture placed at block1.
  void Create(Block* block1, Block* block2);
  void SetTWeen();
  void Start() override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
  void UpdateExtras() override { SpinSprite(); }
};
