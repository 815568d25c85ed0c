/*
 * Stateless helpers that look up their target again on each call and keep nothing between calls.
 * Transform and visibility helpers for sprites reach the owning object through ObjectOf, while
 * name, colour and particle helpers work on the component itself. When the target is missing,
 * setters do nothing and getters return a default value.
 */
#pragma once
// How the board shows its cells: small null-safe steps on the scene parts a cell takes over from
// the template (a part the scene leaves out is simply not drawn). A part is shown or hidden with
// its object's active state.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "ui/Sprite.h"

namespace looks {

inline engine::GameObject* ObjectOf(const engine::Ref<ui::Sprite>& sprite) {
  ui::Sprite* s = sprite.get();
  return s != nullptr ? s->gameObject() : nullptr;
}

inline ui::Sprite* SpriteOf(engine::GameObject* object) {
  return object ? object->GetComponent<ui::Sprite>() : nullptr;
}

inline void SetName(ui::Sprite* sprite, const std::string& name) {
  // Writes only on a change, so calling this every frame with the same name costs just a
  // comparison.
  if (sprite != nullptr && sprite->spriteName() != name) sprite->SetSpriteName(name);
}
inline void SetName(const engine::Ref<ui::Sprite>& sprite, const std::string& name) { SetName(sprite.get(), name); }

inline std::string NameOf(const engine::Ref<ui::Sprite>& sprite) {
  ui::Sprite* s = sprite.get();
  return s != nullptr ? s->spriteName() : std::string();
}

inline void SetColor(const engine::Ref<ui::Sprite>& sprite, const engine::Color& color) {
  if (ui::Sprite* s = sprite.get()) s->SetColor(color);
}

inline void Show(engine::GameObject* object, bool shown) {
  // Compares the object's own flag, so hiding a parent does not alter what is remembered here.
  if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}
inline void Show(const engine::Ref<ui::Sprite>& sprite, bool shown) { Show(ObjectOf(sprite), shown); }

// A missing part reads as hidden, even straight after Show(sprite, true).
inline bool Shown(const engine::Ref<ui::Sprite>& sprite) {
  engine::GameObject* object = ObjectOf(sprite);
  return object != nullptr && object->activeSelf();
}

inline void SetScale(const engine::Ref<ui::Sprite>& sprite, const engine::Vector3& scale) {
  if (engine::GameObject* object = ObjectOf(sprite)) object->transform().SetLocalScale(scale);
}

inline void SetLocalPosition(const engine::Ref<ui::Sprite>& sprite, const engine::Vector3& position) {
  if (engine::GameObject* object = ObjectOf(sprite)) object->transform().SetLocalPosition(position);
}

inline engine::Vector3 LocalPosition(const engine::Ref<ui::Sprite>& sprite) {
  engine::GameObject* object = ObjectOf(sprite);
  // The default vector stands for a missing part, so a caller cannot tell it from a part placed at
  // that position.
  return object != nullptr ? object->transform().localPosition() : engine::Vector3{};
}

// Turns the sprite about the viewing axis only.
inline void SetRotationZ(const engine::Ref<ui::Sprite>& sprite, float degrees) {
  // Sets all three angles, so any earlier tilt about x or y is lost.
  if (engine::GameObject* object = ObjectOf(sprite)) object->transform().SetLocalEulerAngles({0, 0, degrees});
}

inline void Play(const engine::Ref<engine::ParticleSystem>& particle) {
  if (engine::ParticleSystem* p = particle.get()) p->Play();
}
inline void Stop(const engine::Ref<engine::ParticleSystem>& particle) {
  if (engine::ParticleSystem* p = particle.get()) p->Stop();
}
inline bool IsStopped(const engine::Ref<engine::ParticleSystem>& particle) {
  engine::ParticleSystem* p = particle.get();
  // Not the plain opposite of playing: a missing system also gives false, so false means either
  // still playing or absent.
  return p != nullptr && !p->isPlaying();
}
inline void SetMaterial(const engine::Ref<engine::ParticleSystem>& particle, const engine::MaterialRef& material) {
  // An empty material is assigned like any other; only a missing system is skipped.
  if (engine::ParticleSystem* p = particle.get()) p->material = material;
}

}  // namespace looks
