#include "puzzle/board/BlockEffect.h"

#include "engine/Time.h"

void BlockEffect::Update() {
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
  local.z -= lift;
  t.SetLocalPosition(local);
}

void BlockEffect::ResetSprite(bool resetScale) {
  ui::Sprite* s = sprite.get();
  if (s == nullptr) return;
  engine::Transform& t = s->gameObject()->transform();
  t.SetLocalPosition(engine::Vector3{});
  t.SetLocalEulerAngles(engine::Vector3{});
  if (resetScale) t.SetLocalScale(engine::Vector3::one());
}

const engine::MessageTable& BlockEffect::Messages() const {
  static const engine::MessageTable table({{"ScaleTweenComplete", &BlockEffect::ScaleTweenComplete}},
                                          engine::Component::Messages());
  return table;
}
