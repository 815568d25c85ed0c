#pragma once
// A black hole: a picture that drifts over the board with a slowly changing random velocity,
// bouncing off a rectangle, and after a player's move flies onto a resting cell and swallows its
// content, which comes back as the hole's kind.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "puzzle/board/BlockType.h"
#include "ui/Sprite.h"

class Block;

class BlackHole : public engine::Component {
 public:
  engine::Ref<ui::Sprite> sprite;
  engine::Vector3 move;
  float timerX = 0;
  float timerY = 0;
  BlockType changeType = BlockType::Normal;
  // The cell this hole is swallowing; a hole at work stays where it is.
  engine::Ref<Block> target;
};
