#pragma once
// The burst over a 3 x 3 release.

#include <vector>

#include "engine/Math.h"
#include "puzzle/board/BlockEffect.h"

class NineReleaseEffect : public BlockEffect {
 public:
  static constexpr float alphaMoveSpeed = 10.0f;

  std::vector<engine::Ref<NineReleaseEffect>> effectList;
  engine::Vector3 goalScale{3, 3, 3};

  // Called on the template.
  void Create(Block* block);
  void OnEnable() override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
};
