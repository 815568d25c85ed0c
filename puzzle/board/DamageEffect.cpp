/*
 * Shows a hit on a block: Create takes a copy from this template, gives it the block's picture and
 * size and switches it on, and OnEnable then starts the scale motion.
 */
#include "puzzle/board/DamageEffect.h"

#include "puzzle/board/Block.h"
#include "puzzle/board/BoardSound.h"
#include "tween/Tween.h"

void DamageEffect::Create(Block* block) {
  if (block == nullptr) return;
  DamageEffect* effect = TakeFromTemplate(*this, block, 10.0f);
  if (effect == nullptr) return;
  if (ui::Sprite* s = effect->sprite.get(); s != nullptr && block->sprite) {
    s->SetSpriteName(block->sprite->spriteName());
    s->gameObject()->transform().SetLocalScale(block->sprite->gameObject()->transform().localScale());
  }
  // Switched on only after the scale is copied, because OnEnable reads that scale as the size to
  // end on.
  effect->gameObject()->SetActive(true);
  board::Play(BoardSound::Damage, true);
}

void DamageEffect::OnEnable() {
  alpha = 2;
  ResetSprite(false);
  ui::Sprite* s = sprite.get();
  if (s == nullptr) return;
  const engine::Vector3 scale = s->gameObject()->transform().localScale();
  // ScaleFrom runs from the given size back to the present one: scale 1 with goalScale 1.5 would
  // shrink from 1.5 to 1.
  tween::Tween::ScaleFrom(s->gameObject(),
                          tween::Options::Make("scale",
                                               engine::Vector3{scale.x * goalScale.x, scale.y * goalScale.y, scale.z},
                                               "time", 0.3f, "easetype", tween::EaseType::easeOutBounce, "oncomplete",
                                               "ScaleTweenComplete", "oncompletetarget", gameObject()));
}
