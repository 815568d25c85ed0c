/*
 * Shows block2's picture at block1's place and lets it fall spinning. Create works on the template
 * and calls SetTWeen itself after activating the copy, so the fall does not hang on OnEnable.
 */
#include "puzzle/board/FlowerEffect.h"

#include "puzzle/board/Block.h"
#include "puzzle/board/BoardSound.h"

void FlowerEffect::Create(Block* block1, Block* block2) {
  if (block1 == nullptr || block2 == nullptr) return;
  FlowerEffect* effect = TakeFromTemplate(*this, block1, 10.0f);
  if (effect == nullptr) return;
  if (effect->sprite && block2->sprite) effect->sprite->SetSpriteName(block2->sprite->spriteName());
  effect->gameObject()->SetActive(true);
  // Start switches the picture's own object off, so it is switched on here separately.
  if (effect->sprite) effect->sprite->gameObject()->SetActive(true);
  effect->SetTWeen();
  board::Play(BoardSound::Damage, true);
}

void FlowerEffect::SetTWeen() {
  alpha = 3;
  ResetSprite(true);
  StartFallingSpin(goalScale);
}

void FlowerEffect::Start() {
  if (sprite) sprite->gameObject()->SetActive(false);
}
