/*
 * Runs the shared life of a pooled effect: each frame lowers alpha, and the object switches itself
 * off once alpha has reached the idle value. Placing, pose reset and the falling spin are helpers
 * for derived effects, which supply the fade speed and any extra per-frame motion.
 */
#include "puzzle/board/BlockEffect.h"

#include "engine/Time.h"
#include "puzzle/board/Block.h"
#include "tween/Tween.h"

void BlockEffect::Update() {
  // Tests the alpha left by the previous frame, so a reused instance needs alpha raised above -10
  // before its first update. From 1 at speed 2, it fades out in 0.5 s but stays active about 5.5
  // s.
  if (alpha <= kIdleAlpha) gameObject()->SetActive(false);
  UpdateExtras();
  alpha -= AlphaMoveSpeed() * engine::Time::deltaTime();
  WriteAlpha();
}

void BlockEffect::WriteAlpha() {
  if (ui::Sprite* s = sprite.get()) s->SetAlpha(alpha);
}

void BlockEffect::Place(engine::GameObject* parent, const engine::Transform& templ,
                        const engine::Vector3& worldPosition, float lift) {
  engine::GameObject* object = gameObject();
  object->SetParent(parent, false);
  engine::Transform& t = object->transform();
  t.SetLocalScale(templ.localScale());
  t.SetPosition(worldPosition);
  engine::Vector3 local = t.localPosition();
  // Lift is subtracted after the world position is set, so it counts in the parent's local units.
  local.z -= lift;
  t.SetLocalPosition(local);
}

void BlockEffect::ResetSprite(bool resetScale) {
  ui::Sprite* s = sprite.get();
  if (s == nullptr) return;
  engine::Transform& t = s->gameObject()->transform();
  // A reused sprite still has the offset and turn its last tween left.
  t.SetLocalPosition(engine::Vector3{});
  t.SetLocalEulerAngles(engine::Vector3{});
  if (resetScale) t.SetLocalScale(engine::Vector3::one());
}

const engine::MessageTable& BlockEffect::Messages() const {
  static const engine::MessageTable table({{"ScaleTweenComplete", &BlockEffect::ScaleTweenComplete}},
                                          engine::Component::Messages());
  return table;
}

void BlockEffect::StartFallingSpin(const engine::Vector3& goalScale) {
  ui::Sprite* s = sprite.get();
  if (s == nullptr) return;
  engine::GameObject* target = s->gameObject();
  // Completion goes to the effect's own object, where the handler is registered, not to the
  // sprite's.
  tween::Tween::ScaleTo(target,
                        tween::Options::Make("scale", goalScale, "time", 1.5f, "easetype", tween::EaseType::easeInCirc,
                                             "oncomplete", "ScaleTweenComplete", "oncompletetarget", gameObject()));
  tween::Tween::MoveTo(target, tween::Options::Make("position", engine::Vector3{0, -500, -1}, "time", 1.0f, "islocal",
                                                    true, "easetype", tween::EaseType::easeInBack));
}

void BlockEffect::SpinSprite() {
  ui::Sprite* s = sprite.get();
  if (s == nullptr) return;
  engine::Transform& t = s->gameObject()->transform();
  engine::Vector3 e = t.localEulerAngles();
  // Two turns per second whatever the frame rate: a 0.02 s frame adds 14.4 degrees.
  e.z += 720.0f * engine::Time::deltaTime();
  t.SetLocalEulerAngles(e);
}

namespace block_effect {

engine::Vector3 CellPosition(const Block* block) { return block->gameObject()->transform().position(); }

const engine::Ref<ui::Sprite>& CellSprite(const Block* block) { return block->sprite; }

}  // namespace block_effect
