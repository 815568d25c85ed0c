/*
 * Takes effect objects from a template, puts them over a cell or the moves-left display, gives
 * them a picture and starts their fade and spin. Create and CreateRestTouch both go through Show,
 * which also plays the damage sound, so a call that gets no effect is silent too. SetTWeen sets
 * the starting alpha, and WriteAlpha hands the current value to the sprite.
 */
#include "puzzle/board/TimeBombBlockEffect.h"

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"

TimeBombBlockEffect* TimeBombBlockEffect::Show(Block* block1, const engine::Vector3& position, bool pictureShown) {
  TimeBombBlockEffect* effect = TakeFromTemplate(*this, block1, 10.0f);
  if (effect == nullptr) return nullptr;
  effect->Place(gameObject()->parent(), gameObject()->transform(), position, 10.0f);
  if (effect->sprite && block1->sprite) effect->sprite->SetSpriteName(block1->sprite->spriteName());
  effect->gameObject()->SetActive(true);
  if (effect->sprite) effect->sprite->gameObject()->SetActive(pictureShown);
  effect->SetTWeen();
  board::Play(BoardSound::Damage, true);
  return effect;
}

void TimeBombBlockEffect::Create(Block* block1, Block* block2) {
  if (block1 == nullptr || block2 == nullptr) return;
  if (TimeBombBlockEffect* effect = Show(block1, block_effect::CellPosition(block1), true)) {
    // Show has already set block1's picture, which stays when block2 has no sprite.
    if (effect->sprite && block2->sprite) effect->sprite->SetSpriteName(block2->sprite->spriteName());
  }
}

void TimeBombBlockEffect::CreateRestTouch(Block* block1) {
  if (block1 == nullptr || !block1->blockManager) return;
  engine::GameObject* display = block1->blockManager->restTouch.get();
  // Without a display object the effect falls back to the cell's own position.
  Show(block1, display ? display->transform().position() : block_effect::CellPosition(block1), false);
}

void TimeBombBlockEffect::SetTWeen() {
  alpha = 3;
  ResetSprite(true);
  StartFallingSpin(goalScale);
}

void TimeBombBlockEffect::Start() {
  if (sprite) sprite->gameObject()->SetActive(false);
}

void TimeBombBlockEffect::WriteAlpha() {
  if (sprite) sprite->SetAlpha(alpha);
}
