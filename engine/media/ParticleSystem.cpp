/*
 * Moves each system between emitting, draining and idle: requests set its flags at once, and
 * Update advances its clocks by scaled time. ForSystems carries a request to this system alone or
 * through the object's tree, and each system reached keeps its own state and history. While
 * emitting, time_ grows; afterwards particlesLeft_ runs down to zero, and a pause freezes both.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/media/BoundedHistory.h"

namespace engine {

// Every system on the object and below it, depth first, without gathering them into a list.
template <class F>
void ParticleSystem::ForSystemsBelow(GameObject& object, F& f) {
  for (const auto& component : object.components()) {
    if (!component->IsAlive()) continue;
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) f(*system);
  }
  for (GameObject* child : object.children()) ForSystemsBelow(*child, f);
}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
  if (!withChildren || gameObject() == nullptr) {
    f(*this);
    return;
  }
  ForSystemsBelow(*gameObject(), f);
}

void ParticleSystem::Note(const char* request) { media::AppendBounded(history_, std::string(request), kHistoryLimit); }

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) {
    p.Note("Play");
    // A paused system resumes where it was: time_ is kept and the play count does not rise.
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    if (p.playing_ && p.emitting_) return;  // already running
    ++p.plays_;
    p.playing_ = p.emitting_ = true;
    p.time_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) {
    p.Note("Stop");
    // Only a stop during emission sets the countdown, so a second Stop cannot lengthen the life of
    // particles already dying out.
    if (p.emitting_) p.particlesLeft_ = std::max(0.0f, p.startLifetime);
    p.playing_ = p.emitting_ = p.paused_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) {
    p.Note("Pause");
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& p) {
    p.Note("Clear");
    p.particlesLeft_ = 0;
  });
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  if (paused_) return;
  const float dt = Time::deltaTime();
  if (!emitting_) {
    particlesLeft_ = std::max(0.0f, particlesLeft_ - dt);
    if (playing_ && particlesLeft_ <= 0) playing_ = false;
    return;
  }
  time_ += dt;
  if (!loop && time_ >= duration) {
    emitting_ = false;
    // With duration 5 and startLifetime 5, emission ends after 5 seconds and playing_ falls about
    // 5 seconds later.
    particlesLeft_ = std::max(0.0f, startLifetime);
  }
}

}  // namespace engine
