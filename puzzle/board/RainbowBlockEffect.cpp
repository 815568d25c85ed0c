/*
 * Drops a spinning copy of a block's picture. Create, called on the template, sets the picture
 * before activating the copy, and OnEnable then restarts the fade and the fall.
 */
#include "puzzle/board/RainbowBlockEffect.h"

#include "puzzle/board/Block.h"
#include "puzzle/board/BoardSound.h"

void RainbowBlockEffect::Create(Block* block) {
  if (block == nullptr) return;
  RainbowBlockEffect* effect = TakeFromTemplate(*this, block, 10.0f);
  if (effect == nullptr) return;
  if (effect->sprite && block->sprite) effect->sprite->SetSpriteName(block->sprite->spriteName());
  effect->gameObject()->SetActive(true);
  board::Play(BoardSound::Rainbow, true);
}

void RainbowBlockEffect::OnEnable() {
  alpha = 3;
  ResetSprite(true);
  StartFallingSpin(goalScale);
}
