#pragma once
// Base of the board's short-lived effects: a scene object over a cell that plays a tween when it
// becomes active, fades its sprite by `alphaMoveSpeed` per second and deactivates itself once
// its alpha reaches -10, which returns it to its pool. The board creates effects and never waits
// for them (the type-change effects are the one exception, through BlockManager::CheckFree).
//
// Pools hold handles only; every instance is an object of the stage scene. Creation reuses the
// first idle instance of the pool and copies the template only when every instance is playing.

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class Block;

class BlockEffect : public engine::Component {
 public:
  // An instance is idle once its alpha has dropped to this value.
  static constexpr float kIdleAlpha = -10.0f;

  engine::Ref<ui::Sprite> sprite;
  float alpha = 0;

  void Update() override;
  // Named as the completion of some scale tweens; nothing to do.
  void ScaleTweenComplete() {}
  const engine::MessageTable& Messages() const override;

  // Whether any instance of the pool is playing.
  template <class T>
  static bool AnyActive(const std::vector<engine::Ref<T>>& pool);

 protected:
  virtual float AlphaMoveSpeed() const = 0;
  // What a member does each frame before its fade (spin, stretch, rise).
  virtual void UpdateExtras() {}
  // Writes the faded alpha; the default sets the sprite colour's alpha.
  virtual void WriteAlpha();

  // The first idle instance of the pool, else a copy of the template added to it; null without
  // a template. With `dropDestroyed` a destroyed entry (left from an earlier scene) empties the
  // pool and a fresh copy is made.
  template <class T>
  static T* Take(std::vector<engine::Ref<T>>& pool, const T* templ, bool dropDestroyed);
  // Puts the instance over a world position under `parent`, at the template's scale, `lift`
  // units nearer the viewer.
  void Place(engine::GameObject* parent, const engine::Transform& templ, const engine::Vector3& worldPosition,
             float lift);
  // The sprite back at the centre, unturned, and optionally at scale 1.
  void ResetSprite(bool resetScale);
  // An instance of a template pool (the pool is the template's own list): an idle one, or a new
  // copy placed over the cell under the template's parent, lifted `lift` units.
  template <class T>
  static T* TakeFromTemplate(T& templ, const Block* block, float lift);
  // The falling, spinning copy of a picture shared by the rainbow, time-bomb and flower effects.
  void StartFallingSpin(const engine::Vector3& goalScale);
  void SpinSprite();
};

namespace block_effect {
// The world position of a cell's place.
engine::Vector3 CellPosition(const Block* block);
const engine::Ref<ui::Sprite>& CellSprite(const Block* block);
}  // namespace block_effect

template <class T>
bool BlockEffect::AnyActive(const std::vector<engine::Ref<T>>& pool) {
  for (const engine::Ref<T>& entry : pool) {
    if (const T* effect = entry.get(); effect != nullptr && effect->gameObject()->activeSelf()) return true;
  }
  return false;
}

template <class T>
T* BlockEffect::TakeFromTemplate(T& templ, const Block* block, float lift) {
  const size_t before = templ.effectList.size();
  T* effect = Take(templ.effectList, &templ, false);
  if (effect == nullptr) return nullptr;
  if (templ.effectList.size() > before) effect->effectList.clear();  // a copy keeps no pool of its own
  effect->Place(templ.gameObject()->parent(), templ.gameObject()->transform(), block_effect::CellPosition(block), lift);
  return effect;
}

template <class T>
T* BlockEffect::Take(std::vector<engine::Ref<T>>& pool, const T* templ, bool dropDestroyed) {
  for (size_t i = 0; i < pool.size(); ++i) {
    T* effect = pool[i].get();
    if (effect == nullptr) {
      if (dropDestroyed) {
        pool.clear();
        break;
      }
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i--));  // a destroyed instance leaves its pool
      continue;
    }
    if (!effect->gameObject()->activeSelf()) return effect;
  }
  if (templ == nullptr) return nullptr;
  engine::GameObject* copy = engine::GameObject::Instantiate(*templ->gameObject());
  T* effect = copy->GetComponent<T>();
  if (effect != nullptr) pool.push_back(effect);
  return effect;
}
