/*
 * Plays a copy of a defeated block's picture that grows, turns and rises while it fades. Create
 * takes an effect from the static pool, dresses it from the block and activates it; OnEnable then
 * restarts the fade and the tweens, and UpdateExtras lifts the picture.
 */
#include "puzzle/board/EnemyExplosion.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BoardSound.h"
#include "tween/Tween.h"

// Both are static and outlive any one effect; emptying them makes the next Create look the
// template up again.
ENGINE_STATIC_RESET([] {
  EnemyExplosion::effectList.clear();
  EnemyExplosion::original = nullptr;
});

void EnemyExplosion::Create(Block* block) {
  if (block == nullptr) return;
  if (!original) original = engine::FindObjectOfType<EnemyExplosion>(true);
  EnemyExplosion* effect = Take(effectList, original.get(), true);
  if (effect == nullptr) return;
  engine::GameObject* cell = block->gameObject();
  effect->Place(cell->parent(), original->gameObject()->transform(), cell->transform().position(), 10.0f);
  // The scale must be copied before activation, because OnEnable multiplies the scale it finds:
  // with the default goalScale of 2, a picture at 0.5 grows to 1.
  if (ui::Sprite* s = effect->sprite.get(); s != nullptr && block->sprite) {
    s->SetSpriteName(block->sprite->spriteName());
    s->gameObject()->transform().SetLocalScale(block->sprite->gameObject()->transform().localScale());
  }
  if (effect->particle && block->particle) effect->particle->material = block->particle->material;
  effect->gameObject()->SetActive(true);
  board::Play(BoardSound::EnemyExplosion, true);
}

void EnemyExplosion::OnEnable() {
  alpha = 5;
  timer = 0;
  ResetSprite(false);
  ui::Sprite* s = sprite.get();
  if (s == nullptr) return;
  engine::GameObject* picture = s->gameObject();
  const engine::Vector3 scale = picture->transform().localScale();
  tween::Tween::ScaleTo(
      picture, tween::Options::Make("scale", engine::Vector3{scale.x * goalScale.x, scale.y * goalScale.y, scale.z},
                                    "time", 0.3f, "easetype", tween::EaseType::easeOutBounce));
  tween::Tween::RotateTo(picture,
                         tween::Options::Make("z", static_cast<float>(engine::Random::Range(-180, 180)), "time", 0.3f,
                                              "islocal", true, "easetype", tween::EaseType::easeOutBack));
}

// The height is the curve's value at the seconds since OnEnable, times 800. The default curve is
// flat at 0, so without another one the picture does not rise.
void EnemyExplosion::UpdateExtras() {
  timer += engine::Time::deltaTime();
  if (ui::Sprite* s = sprite.get()) {
    s->gameObject()->transform().SetLocalPosition({0, positionYCurve.Evaluate(timer) * 800.0f, 0});
  }
}
