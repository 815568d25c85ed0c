/*
 * Ends a new star's flight: the trail goes off, and a 0.3 second spin and a 1.5 second shrink
 * start together. The star marked last also plays the heart and hangs its completion message on
 * the spin, so that message is due before the shrink is over.
 */
#include "puzzle/stages/StarBase.h"

#include "tween/Tween.h"

void StarBase::FinishNewStarTween() {
  if (engine::ParticleSystem* trail = bonusParticle.get()) trail->gameObject()->SetActive(false);
  const bool complete = last && onCompleteTarget && !onComplete.empty();
  if (engine::GameObject* spin = rotateObject.get()) {
    tween::Options options = tween::Options::Make("z", 720.0f, "time", 0.3f, "islocal", true);
    if (complete) {
      options.Set("oncomplete", onComplete);
      options.Set("oncompletetarget", onCompleteTarget.get());
    }
    tween::Tween::RotateTo(spin, options);
  }
  if (last) {
    if (engine::ParticleSystem* heart = heartParticle.get()) {
      heart->gameObject()->SetActive(true);
      heart->Play();
    }
  }
  if (engine::GameObject* shrink = scaleObject.get()) {
    tween::Tween::ScaleTo(shrink, tween::Options::Make("scale", engine::Vector3{0, 0, 0}, "time", 1.5f));
  }
}

const engine::MessageTable& StarBase::Messages() const {
  // The name must match the "oncomplete" string StarManager::SetTweens gives the flight.
  static const engine::MessageTable table({{"FinishNewStarTween", &StarBase::FinishNewStarTween}},
                                          engine::Component::Messages());
  return table;
}
