/*
 * Animates a copy of a block's picture while the block is released, and runs the kind's start and
 * finish actions around it. Create calls the start action and activates a pooled effect; OnEnable
 * picks one of two animations by the flower flag, and the last tween sends TweenEnd, which calls
 * the finish action on the same block.
 */
#include "puzzle/board/ReleaseEffect.h"

#include "engine/Random.h"
#include "engine/World.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "tween/Tween.h"

ENGINE_STATIC_RESET([] {
  ReleaseEffect::effectList.clear();
  ReleaseEffect::original = nullptr;
});

void ReleaseEffect::Create(Block* block) {
  if (block == nullptr) return;
  if (!original) original = engine::FindObjectOfType<ReleaseEffect>(true);
  ReleaseEffect* effect = Take(effectList, original.get(), true);
  if (effect == nullptr) return;
  engine::GameObject* cell = block->gameObject();
  effect->Place(cell->parent(), original->gameObject()->transform(), cell->transform().position(), 3.0f);
  effect->target = block;
  // Set before activation, because OnEnable chooses the animation by it; set on every use, because
  // a pooled effect may have served another kind before.
  effect->flower = block->Is(BlockType::Seed) || block->Is(BlockType::Sprout) || block->Is(BlockType::Flower);
  const BlockAttribute& a = block->attribute();
  // Runs before the picture is copied, so a sprite name or scale it gives the block shows in the
  // copy too.
  if (a.releaseTweenStartMethodListBlock) a.releaseTweenStartMethodListBlock(*block);
  // The particles of a flower kind wait until TweenEnd switches them on again.
  if (effect->flower && effect->particle) effect->particle->gameObject()->SetActive(false);
  if (ui::Sprite* s = effect->sprite.get(); s != nullptr && block->sprite) {
    s->SetSpriteName(block->sprite->spriteName());
    s->gameObject()->transform().SetLocalScale(block->sprite->gameObject()->transform().localScale());
  }
  if (effect->particle && block->particle) effect->particle->material = block->particle->material;
  effect->gameObject()->SetActive(true);
}

void ReleaseEffect::OnEnable() {
  alpha = 2;
  ResetSprite(true);
  ui::Sprite* s = sprite.get();
  if (s == nullptr) return;
  engine::GameObject* picture = s->gameObject();
  if (flower) {
    s->SetColor(engine::Color::white());
    // Only this one of the two tweens reports its end, so TweenEnd is sent once.
    tween::Tween::ScaleTo(picture, tween::Options::Make("scale", engine::Vector3{}, "time", 0.3f, "easetype",
                                                        tween::EaseType::easeInBack, "oncomplete", "TweenEnd",
                                                        "oncompletetarget", gameObject()));
    tween::Tween::RotateTo(picture, tween::Options::Make("rotation", engine::Vector3{0, 0, 360}, "time", 0.3f,
                                                         "islocal", true, "easetype", tween::EaseType::easeInCirc));
    return;
  }
  tween::Tween::ScaleTo(picture, tween::Options::Make("scale", engine::Vector3{goalScale.x, goalScale.y, 1}, "time",
                                                      0.3f, "easetype", tween::EaseType::easeOutBounce));
  tween::Tween::RotateTo(picture, tween::Options::Make("z", static_cast<float>(engine::Random::Range(-90, 90)), "time",
                                                       0.3f, "islocal", true, "easetype", tween::EaseType::easeInCirc));
  // At 0.7 s this outlasts the 0.3 s scale and turn, so the finish action comes after all three.
  tween::Tween::MoveTo(picture, tween::Options::Make("position", engine::Vector3{0, 10, -1}, "time", 0.7f, "islocal",
                                                     true, "easetype", tween::EaseType::easeOutBack, "oncomplete",
                                                     "TweenEnd", "oncompletetarget", gameObject()));
}

// The block may be gone by now; then its finish action is skipped, but the particles still come
// back.
void ReleaseEffect::TweenEnd() {
  if (Block* cell = target.get()) {
    const BlockAttribute& a = cell->attribute();
    if (a.releaseTweenFinishMethodListBlock) a.releaseTweenFinishMethodListBlock(*cell);
  }
  if (flower && particle) particle->gameObject()->SetActive(true);
}

// Flower kinds keep the white set in OnEnable and vanish by shrinking to zero, so the fade is not
// written to them.
void ReleaseEffect::WriteAlpha() {
  if (!flower) BlockEffect::WriteAlpha();
}

// Tweens name their callback by text, and this table ties "TweenEnd" to the method; other names go
// on to the base table.
const engine::MessageTable& ReleaseEffect::Messages() const {
  static const engine::MessageTable table({{"TweenEnd", &ReleaseEffect::TweenEnd}}, BlockEffect::Messages());
  return table;
}
