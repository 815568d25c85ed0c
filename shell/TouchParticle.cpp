/*
 * Samples the first finger each frame, restarts the marker and burst on a touch-down, and moves
 * pooled particle systems under a held finger one after another. Start must fill the pool and
 * derive the spacing first; without a template the pool stays empty and there is no trail, though
 * marker and burst still work.
 */
#include "shell/TouchParticle.h"

#include <algorithm>
#include <string>

#include "engine/SceneManager.h"
#include "engine/Time.h"

bool TouchParticle::OnMap() { return engine::SceneManager::GetActiveScene().name == MapSceneName; }

void TouchParticle::Start() {
  if (!OnMap()) return;
  particleList.clear();
  if (!particleBase) return;
  engine::GameObject* base = particleBase->gameObject();
  base->SetActive(true);
  base->SetName("Particle_0");
  particleList.emplace_back(particleBase.get());
  // Spreads one lifetime over the pool: 1 second over 20 entries starts one every 0.05 seconds, so
  // an entry is not reused before about a full lifetime has passed.
  particleChangeTime = particleBase->startLifetime / static_cast<float>(ParticleMax);
  for (int32_t i = 1; i < ParticleMax; ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*base, base->parent(), "Particle_" + std::to_string(i));
    particleList.emplace_back(copy->GetComponent<engine::ParticleSystem>());
  }
}

bool TouchParticle::AnyPlaying() const {
  if (particle && particle->isPlaying()) return true;
  return std::any_of(particleList.begin(), particleList.end(),
                     [](const engine::Ref<engine::ParticleSystem>& p) { return p && p->isPlaying(); });
}

void TouchParticle::Update() {
  if (!OnMap()) return;
  touchFlag = false;
  touchDownFlag = false;
  const int count = engine::Input::touchCount();
  if (count > 0) {
    touchFlag = true;
    touch = engine::Input::GetTouch(0);
    touchPos = {touch.position.x, touch.position.y, 0};
    // A second finger landing beside the first does not restart the burst.
    touchDownFlag = count == 1 && touch.phase == engine::TouchPhase::Began;
  }
  if (touchFlag) {
    if (touchCamera) touchPos = touchCamera->ScreenToWorldPoint(touchPos);
  } else if (activeFalse) {
    // After the finger lifts, the group stays active until the burst and the trail have played
    // out.
    activeFalse->SetActive(AnyPlaying());
  }

  if (touchDownFlag) {
    if (move) move->transform().SetPosition(touchPos);
    if (activeFalse) activeFalse->SetActive(true);
    if (sprite) sprite->SetAlpha(0.75f);
    if (tweenScale) {
      tweenScale->ResetToBeginning();
      tweenScale->PlayForward();
    }
    if (particle) {
      particle->Clear();
      particle->Play();
    }
  }

  // A finger held down leaves a trail once the burst is half through.
  if (!touchFlag || !particle || particle->time() < particle->startLifetime * 0.5f) return;
  // Time adds up only on frames that pass the check above, and the excess is dropped at the reset,
  // so one frame starts at most one sparkle.
  timer += engine::Time::deltaTime();
  if (timer < particleChangeTime || particleList.empty()) return;
  timer = 0;
  // index and the list are public, so the position is checked again before use.
  if (index < 0 || index >= static_cast<int32_t>(particleList.size())) index = 0;
  if (engine::ParticleSystem* next = particleList[index].get()) {
    next->transform().SetPosition(touchPos);
    next->Clear();
    next->Play();
  }
  index = (index + 1) % static_cast<int32_t>(particleList.size());
}

void TouchParticle::EndTween() {
  // Hides the marker by alpha alone; the next touch-down sets it back to 0.75.
  if (sprite) sprite->SetAlpha(0);
}

const engine::MessageTable& TouchParticle::Messages() const {
  static const engine::MessageTable table({{"EndTween", &TouchParticle::EndTween}}, Component::Messages());
  return table;
}
