// The scene-set fields this builder owes (app/SceneSetFields.cpp holds the checked list):
// BlockManager: restTouch, bossGaugeOriginal, slowUI, slowGauge.

#include "puzzle/board/BoardEffectsPrefab.h"

#include "engine/GameObject.h"
#include "engine/media/ParticleSystem.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockEffectManager.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/EnemyExplosion.h"
#include "ui/Sprite.h"

namespace board {

namespace {

// Effects show above the blocks, their frames and marks.
constexpr int kEffectDepth = 10;

// An inactive effect template: a sprite child of `width` × `height` board units (a cell's size
// when 0), and a particle child when the effect has one.
template <class T>
T* AddTemplate(BlockManager& board, engine::GameObject& parent, const char* name, float width = 0, float height = 0) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  T* effect = object->AddComponent<T>();
  effect->sprite = engine::GameObject::Create("Sprite", object)->AddComponent<ui::Sprite>();
  const float cell = board.blockOffsetX;
  effect->sprite->SetDimensions(static_cast<int>(width > 0 ? width : cell),
                                static_cast<int>(height > 0 ? height : cell));
  effect->sprite->SetDepth(kEffectDepth);
  if constexpr (requires { effect->particle; }) {
    auto* particle = engine::GameObject::Create("Particle", object)->AddComponent<engine::ParticleSystem>();
    particle->loop = false;
    particle->duration = 0.5f;
    particle->startLifetime = 0.5f;
    effect->particle = particle;
  }
  object->SetActive(false);
  return effect;
}

}  // namespace

void AddEffectTemplates(BlockManager& board, engine::GameObject& container) {
  engine::GameObject* boardObject = board.gameObject();
  const float cell = board.blockOffsetX;
  board.typeChangeEffect = AddTemplate<TypeChangeEffect>(board, container, "TypeChangeEffect");
  board.releaseEffect = AddTemplate<ReleaseEffect>(board, container, "ReleaseEffect");
  // A line release sweeps a whole row (the column's sweep is the row's turned a quarter).
  board.lineXReleaseEffect = AddTemplate<LineReleaseEffect>(board, container, "LineXReleaseEffect", cell * 9, cell);
  board.lineXReleaseEffect->sprite->SetSpriteName("effect_line_x");
  board.lineYReleaseEffect = AddTemplate<LineReleaseEffect>(board, container, "LineYReleaseEffect", cell * 11, cell);
  board.lineYReleaseEffect->sprite->SetSpriteName("effect_line_y");
  board.lineYReleaseEffect->gameObject()->transform().SetLocalEulerAngles({0, 0, 90});
  board.nineReleaseEffect = AddTemplate<NineReleaseEffect>(board, container, "NineReleaseEffect", cell * 3, cell * 3);
  board.rainbowBlockEffect = AddTemplate<RainbowBlockEffect>(board, container, "RainbowBlockEffect");
  board.timeBombBlockEffect = AddTemplate<TimeBombBlockEffect>(board, container, "TimeBombBlockEffect");
  board.damageEffect = AddTemplate<DamageEffect>(board, container, "DamageEffect");
  EnemyExplosion* explosion = AddTemplate<EnemyExplosion>(board, container, "EnemyExplosion");
  // The explosion rises by 80 units over its first second.
  explosion->positionYCurve = ui::AnimationCurve::EaseInOut(0, 0, 1, 0.1f);
  EnemyExplosion::original = explosion;
  TypeChangeEffect::original = board.typeChangeEffect;
  ReleaseEffect::original = board.releaseEffect;

  if (!board.restTouch) board.restTouch = engine::GameObject::Create("RestTouch", boardObject);
  engine::GameObject* gaugeObject = engine::GameObject::Create("BossGauge", boardObject);
  // The boss's life gauge rests just above the board's eleven rows.
  gaugeObject->transform().SetLocalPosition({0, cell * 6, 0});
  auto* gauge = gaugeObject->AddComponent<BossGauge>();
  gauge->face = engine::GameObject::Create("Face", gaugeObject)->AddComponent<ui::Sprite>();
  gauge->face->transform().SetLocalPosition({-cell * 2.5f, 0, 0});
  gauge->face->SetDimensions(static_cast<int>(cell * 0.8f), static_cast<int>(cell * 0.8f));
  gauge->face->SetDepth(kEffectDepth + 1);
  gauge->gauge = engine::GameObject::Create("Gauge", gaugeObject)->AddComponent<ui::Sprite>();
  gauge->gauge->SetSpriteName("gauge_boss");
  gauge->gauge->type = ui::SpriteType::Filled;
  gauge->gauge->fillDirection = ui::FillDirection::Horizontal;
  gauge->gauge->SetDimensions(static_cast<int>(cell * 4), static_cast<int>(cell * 0.3f));
  gauge->gauge->SetDepth(kEffectDepth);
  board.bossGaugeOriginal = gauge;
  // The slow-motion display and its gauge, hidden when the board starts.
  engine::GameObject* slow = engine::GameObject::Create("SlowUI", boardObject);
  slow->transform().SetLocalPosition({0, 560, 0});
  slow->AddComponent<ui::Sprite>()->SetSpriteName("slow_frame");
  engine::GameObject* slowGauge = engine::GameObject::Create("SlowGauge", slow);
  slowGauge->AddComponent<ui::Sprite>()->SetSpriteName("gauge_slow");
  slow->SetActive(false);
  board.slowUI = slow;
  board.slowGauge = slowGauge;

  engine::GameObject::Create("BlockEffectManager", boardObject)->AddComponent<BlockEffectManager>()->blockManager =
      &board;
}

}  // namespace board
