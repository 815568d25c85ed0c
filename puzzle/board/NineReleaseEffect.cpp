/*
 * Shows a growing burst with the block's own picture. Create, called on the template, sets the
 * picture and activates the copy, and OnEnable restarts the fade and the growth.
 */
#include "puzzle/board/NineReleaseEffect.h"

#include "puzzle/board/Block.h"
#include "puzzle/board/BoardSound.h"
#include "tween/Tween.h"

void NineReleaseEffect::Create(Block* block) {
  if (block == nullptr) return;
  NineReleaseEffect* effect = TakeFromTemplate(*this, block, 10.0f);
  if (effect == nullptr) return;
  if (effect->sprite && block->sprite) effect->sprite->SetSpriteName(block->sprite->spriteName());
  effect->gameObject()->SetActive(true);
  board::Play(BoardSound::Bomb, false);
}

void NineReleaseEffect::OnEnable() {
  alpha = 5;
  ResetSprite(true);
  if (ui::Sprite* s = sprite.get()) {
    // The tween runs on the picture's object, so its completion message is directed to the
    // effect's own object.
    tween::Tween::ScaleTo(s->gameObject(),
                          tween::Options::Make("scale", goalScale, "time", 0.3f, "easetype",
                                               tween::EaseType::easeOutBounce, "oncomplete", "ScaleTweenComplete",
                                               "oncompletetarget", gameObject()));
  }
}
