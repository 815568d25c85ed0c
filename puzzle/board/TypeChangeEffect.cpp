/*
 * Puts the picture of the kind a cell is changing into over that cell and lets it turn and shrink
 * into place. Create looks up the template when none is held, takes an effect from the shared
 * list, dresses it and activates it last; OnEnable then sets the alpha and starts the tweens. The
 * list and the template are static, so the reset hook clears both.
 */
#include "puzzle/board/TypeChangeEffect.h"

#include "engine/Random.h"
#include "engine/World.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "tween/Tween.h"

ENGINE_STATIC_RESET([] {
  TypeChangeEffect::effectList.clear();
  TypeChangeEffect::original = nullptr;
});

void TypeChangeEffect::Create(Block* block) {
  if (block == nullptr || !block->blockManager) return;
  if (!original) original = engine::FindObjectOfType<TypeChangeEffect>(true);
  const BlockAttribute& next = block->blockManager->Attribute(block->changeType);
  if (next.spriteNames.empty()) return;
  TypeChangeEffect* effect = Take(effectList, original.get(), true);
  if (effect == nullptr) return;
  engine::GameObject* cell = block->gameObject();
  effect->Place(cell->parent(), original ? original->gameObject()->transform() : effect->gameObject()->transform(),
                cell->transform().position(), 10.0f);
  if (ui::Sprite* s = effect->sprite.get()) {
    // A negative colour counts as 0. The colour picks the name only from a list of at least four
    // that reaches that far: with 4 names, colour 2 gives spriteNames[2], while colour 5 gives the
    // first name, as does a list of 3.
    const size_t colour = static_cast<size_t>(block->blockColor < 0 ? 0 : block->blockColor);
    const bool coloured = next.spriteNames.size() >= 4 && colour < next.spriteNames.size();
    s->SetSpriteName(coloured ? next.spriteNames[colour] : next.spriteNames.front());
    if (block->sprite)
      s->gameObject()->transform().SetLocalScale(block->sprite->gameObject()->transform().localScale());
  }
  if (effect->particle && block->particle) effect->particle->material = block->particle->material;
  effect->gameObject()->SetActive(true);
}

void TypeChangeEffect::OnEnable() {
  alpha = 5;
  ResetSprite(true);
  ui::Sprite* s = sprite.get();
  if (s == nullptr) return;
  engine::GameObject* target = s->gameObject();
  // The From tweens end at the scale and angle the sprite has now, so Create must set the scale
  // before it activates the effect.
  tween::Tween::ScaleFrom(target, tween::Options::Make("x", goalScale.x, "y", goalScale.y, "z", 1.0f, "time", 0.3f,
                                                       "easetype", tween::EaseType::easeInCirc));
  tween::Tween::RotateFrom(target,
                           tween::Options::Make("z", static_cast<float>(engine::Random::Range(-180, 180)), "time", 0.3f,
                                                "islocal", true, "easetype", tween::EaseType::easeOutCirc));
}
