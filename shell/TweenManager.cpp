/*
 * Enables the position tweens, scale tweens and labels on its own object and plays the particle
 * systems below it, each step also reachable by message. OnActiveTweenAll hands the same work to
 * the managers further down. The static skip functions instead set tween durations to zero under a
 * given object. WalkBelow drives all the work on descendants and leaves out the object it starts
 * from.
 */
#include "shell/TweenManager.h"

#include <functional>

#include "engine/media/ParticleSystem.h"
#include "ui/Label.h"
#include "ui/PropertyTweens.h"

namespace {

// Visits the deepest objects first, so a parent's turn comes after everything under it.
void WalkBelow(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
  const std::vector<engine::GameObject*> children = object.children();
  for (engine::GameObject* child : children) {
    engine::Ref<engine::GameObject> alive = child;
    if (!alive) continue;
    WalkBelow(*child, visit);
    // The nested walk may have destroyed this child, so the reference is tested again before the
    // visit.
    if (alive) visit(*child);
  }
}

template <class T>
void EnableAll(const engine::GameObject& object) {
  for (T* component : object.GetComponents<T>()) component->SetEnabled(true);
}

}  // namespace

void TweenManager::OnActivePosition() { EnableAll<ui::PositionTween>(*gameObject()); }
void TweenManager::OnActiveScale() { EnableAll<ui::ScaleTween>(*gameObject()); }
void TweenManager::OnActiveLabel() { EnableAll<ui::Label>(*gameObject()); }

void TweenManager::OnActiveParticleAllPlay() {
  // Particle systems on the manager's own object are not played, unlike its tweens and labels,
  // which are enabled there.
  WalkBelow(*gameObject(), [](engine::GameObject& go) {
    for (engine::ParticleSystem* particles : go.GetComponents<engine::ParticleSystem>()) particles->Play(false);
  });
}

void TweenManager::OnActiveAll() {
  OnActivePosition();
  OnActiveScale();
  OnActiveLabel();
  OnActiveParticleAllPlay();
}

void TweenManager::OnActiveTweenAll() {
  // Every manager found walks its own descendants too, so a particle system below two nested
  // managers gets Play from both. This manager's own OnActiveAll is not run.
  WalkBelow(*gameObject(), [](engine::GameObject& go) {
    for (TweenManager* manager : go.GetComponents<TweenManager>()) manager->OnActiveAll();
  });
}

void TweenManager::TweenSkipAll(engine::GameObject* object) {
  if (object == nullptr) return;
  // The given object keeps its own durations; only its descendants are changed.
  WalkBelow(*object, [](engine::GameObject& go) {
    PositionSkip(go.transform());
    ScaleSkip(go.transform());
  });
}

void TweenManager::PositionSkip(engine::Transform& transform) {
  // The old duration is not kept, so a caller that needs it again must save it first.
  if (auto* tween = transform.gameObject().GetComponent<ui::PositionTween>()) tween->duration = 0;
}

void TweenManager::ScaleSkip(engine::Transform& transform) {
  if (auto* tween = transform.gameObject().GetComponent<ui::ScaleTween>()) tween->duration = 0;
}

const engine::MessageTable& TweenManager::Messages() const {
  static const engine::MessageTable table({{"OnActiveAll", &TweenManager::OnActiveAll},
                                           {"OnActivePosition", &TweenManager::OnActivePosition},
                                           {"OnActiveScale", &TweenManager::OnActiveScale},
                                           {"OnActiveLabel", &TweenManager::OnActiveLabel},
                                           {"OnActiveParticleAllPlay", &TweenManager::OnActiveParticleAllPlay},
                                           {"OnActiveTweenAll", &TweenManager::OnActiveTweenAll}},
                                          Component::Messages());
  return table;
}
