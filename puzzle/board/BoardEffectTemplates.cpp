/*
 * Builds the board's effect templates as switched-off objects under a container and stores them in
 * the board's fields, from which effects are later copied. The explosion, type change and release
 * templates are also kept in static original fields of their classes. The same call then adds the
 * rest-touch anchor, the boss gauge and the effect manager under the board's own object, the
 * manager last, when the templates are in place.
 */
#include "puzzle/board/BoardEffectTemplates.h"

#include "engine/GameObject.h"
#include "engine/media/ParticleSystem.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockEffectManager.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/EnemyExplosion.h"
#include "ui/Sprite.h"

namespace board_scene {

namespace {

// An inactive effect template: a sprite child, and a particle child when the effect has one.
template <class T>
T* AddTemplate(engine::GameObject& parent, const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  T* effect = object->AddComponent<T>();
  effect->sprite = engine::GameObject::Create("Sprite", object)->AddComponent<ui::Sprite>();
  // Decided at compile time for each effect type, so types without a particle member compile and
  // get no particle child.
  if constexpr (requires { effect->particle; }) {
    auto* particle = engine::GameObject::Create("Particle", object)->AddComponent<engine::ParticleSystem>();
    particle->loop = false;
    particle->duration = 0.5f;
    particle->startLifetime = 0.5f;
    effect->particle = particle;
  }
  // The template itself stays hidden; an effect taken from it is switched on when it is shown, as
  // DamageEffect::Create does.
  object->SetActive(false);
  return effect;
}

}  // namespace

void AddEffectTemplates(BlockManager& board, engine::GameObject& container) {
  engine::GameObject* boardObject = board.gameObject();
  board.typeChangeEffect = AddTemplate<TypeChangeEffect>(container, "TypeChangeEffect");
  board.releaseEffect = AddTemplate<ReleaseEffect>(container, "ReleaseEffect");
  board.lineXReleaseEffect = AddTemplate<LineReleaseEffect>(container, "LineXReleaseEffect");
  board.lineXReleaseEffect->sprite->SetSpriteName("effect_line_x");
  board.lineYReleaseEffect = AddTemplate<LineReleaseEffect>(container, "LineYReleaseEffect");
  board.lineYReleaseEffect->sprite->SetSpriteName("effect_line_y");
  // The quarter turn lays the sprite's length along the column.
  board.lineYReleaseEffect->gameObject()->transform().SetLocalEulerAngles({0, 0, 90});
  board.nineReleaseEffect = AddTemplate<NineReleaseEffect>(container, "NineReleaseEffect");
  board.rainbowBlockEffect = AddTemplate<RainbowBlockEffect>(container, "RainbowBlockEffect");
  board.timeBombBlockEffect = AddTemplate<TimeBombBlockEffect>(container, "TimeBombBlockEffect");
  board.damageEffect = AddTemplate<DamageEffect>(container, "DamageEffect");
  EnemyExplosion* explosion = AddTemplate<EnemyExplosion>(container, "EnemyExplosion");
  // The explosion rises by 80 units over its first second.
  explosion->positionYCurve = ui::AnimationCurve::EaseInOut(0, 0, 1, 0.1f);
  EnemyExplosion::original = explosion;
  TypeChangeEffect::original = board.typeChangeEffect;
  ReleaseEffect::original = board.releaseEffect;

  // An anchor that is already set is kept; the gauge and the manager below are created on each
  // call, so a second call would add them again.
  if (!board.restTouch) board.restTouch = engine::GameObject::Create("RestTouch", boardObject);
  engine::GameObject* gaugeObject = engine::GameObject::Create("BossGauge", boardObject);
  gaugeObject->transform().SetLocalPosition({0, 620, 0});
  auto* gauge = gaugeObject->AddComponent<BossGauge>();
  gauge->face = engine::GameObject::Create("Face", gaugeObject)->AddComponent<ui::Sprite>();
  gauge->gauge = engine::GameObject::Create("Gauge", gaugeObject)->AddComponent<ui::Sprite>();
  gauge->gauge->SetSpriteName("gauge_boss");
  board.bossGaugeOriginal = gauge;

  engine::GameObject::Create("BlockEffectManager", boardObject)->AddComponent<BlockEffectManager>()->blockManager = &board;
}

}  // namespace board_scene
