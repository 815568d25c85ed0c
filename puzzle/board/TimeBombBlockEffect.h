#pragma once
// A falling, spinning copy of a cell's picture: over a time bomb that ran out or a cell the
// random-release special hit, and over the moves-left display when a bomb takes a move.

#include <vector>

#include "engine/Math.h"
#include "puzzle/board/BlockEffect.h"

class TimeBombBlockEffect : public BlockEffect {
 public:
  static constexpr float alphaMoveSpeed = 3.0f;

  std::vector<engine::Ref<TimeBombBlockEffect>> effectList;
  engine::Vector3 goalScale{2.6f, 2.6f, 2.6f};

  // Called on the template: block2's picture placed at block1.
  void Create(Block* block1, Block* block2);
  // The same at the board's moves-left display, its picture hidden.
  void CreateRestTouch(Block* block1);
  void SetTWeen();
  void Start() override;

 protected:
  float AlphaMoveSpeed() const override { return alphaMoveSpeed; }
  void UpdateExtras() override { SpinSprite(); }
  void WriteAlpha() override;

 private:
  TimeBombBlockEffect* Show(Block* block1, const engine::Vector3& position, bool pictureShown);
};
