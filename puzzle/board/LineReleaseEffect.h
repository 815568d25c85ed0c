#pragma once
// A beam along the row or the column of a line special, stretching a little more every frame.

#include <vector>

#include "puzzle/board/BlockEffect.h"

class LineReleaseEffect : public BlockEffect {
 public:
  static constexpr float scaleMoveSpeed = 10.0f;
  static constexpr float alphaMoveSpeed = 3.0f;

  std::vector<engine::Ref<LineReleaseEffect>> effectList;
  float scaleX = 0.01f;
  float scaleMoveX = 0;

  // Called on the template.
  void Create(Block* block);
  void OnEnable() override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
  void UpdateExtras() override;
};
