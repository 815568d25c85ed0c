/*
 * Clones a hidden template drop, moves the clones down each frame and destroys those that fall
 * below BottomY. Start and Update both spawn through CreateDrop, and rainDropList holds the clones
 * until they fall out or OnDisable clears them.
 */
#include "cage/Rain.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

void Rain::Start() {
  createTime = CreateTime;
  timer = 0;
  if (!dropBase) return;
  dropBase->gameObject()->SetActive(false);
  for (int32_t i = 0; i < DefaultCreateNum; ++i) CreateDrop();
}

void Rain::CreateDrop() {
  if (!dropBase) return;
  engine::GameObject& source = *dropBase->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent());
  const engine::Vector3 base = source.transform().localPosition();
  // Spreads x evenly around 0: a random value of 0.25 gives 0.25 * 700 - 350 = -175.
  const float x = engine::Random::value() * RangeX - RangeX * 0.5f;
  const float y = base.y + engine::Random::value() * RangeY;
  copy->transform().SetLocalPosition({x, y, base.z});
  copy->transform().SetLocalRotation(source.transform().localRotation());
  copy->transform().SetLocalScale(source.transform().localScale() * engine::Random::Range(0.5f, 1.0f));
  RainDrop* drop = copy->GetComponent<RainDrop>();
  drop->speed = DropSpeed + engine::Random::value() * DropSpeedRange;
  copy->SetActive(true);
  rainDropList.push_back(drop);
}

void Rain::Update() {
  const float dt = engine::Time::deltaTime();
  // Runs backwards so that erasing entry i does not shift the entries still to be visited.
  for (size_t i = rainDropList.size(); i-- > 0;) {
    RainDrop* drop = rainDropList[i].get();
    if (drop == nullptr) continue;
    engine::Vector3 p = drop->transform().localPosition();
    p.y -= drop->speed * dt;
    drop->transform().SetLocalPosition(p);
    if (p.y < BottomY) {
      engine::GameObject::Destroy(drop->gameObject());
      rainDropList.erase(rainDropList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  timer += dt;
  // At most one drop per frame: the reset discards any surplus, so a 0.05 s frame adds one drop.
  if (timer >= createTime) {
    CreateDrop();
    timer = 0;
  }
}

void Rain::OnDisable() {
  for (auto& drop : rainDropList) {
    if (drop) engine::GameObject::Destroy(drop->gameObject());
  }
  rainDropList.clear();
}
