/*
 * Repeats the bed's sound while a hamster sleeps in it, and starts and stops the squash tween as
 * the bed is taken and left.
 */
#include "cage/BedManager.h"

#include "cage/CageManager.h"
#include "cage/StationaryMove.h"
#include "engine/Time.h"
#include "shell/MainManager.h"

namespace {

void PlayBedSound() {
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::FatHouse);
}

}  // namespace

void BedManager::Update() {
  FurnitureManager::Update();
  StationaryMove* move = stationaryMove.get();
  if (move == nullptr || !move->cageManager || !move->cageManager->CheckBedSleepCat()) return;
  // The timer is tested before it grows and stands still while nobody sleeps: after a sound, more
  // than 1.0 s of sleep must add up before the next.
  if (sePlayTime > 1.0f) {
    PlayBedSound();
    sePlayTime = 0;
  }
  sePlayTime += engine::Time::deltaTime();
}

void BedManager::Reset() {
  if (tweenScale) {
    tweenScale->SetEnabled(true);
    tweenScale->PlayForward();
  }
  PlayBedSound();
}

void BedManager::End() {
  transform().SetLocalScale(engine::Vector3::one());
  if (tweenScale) {
    tweenScale->from = engine::Vector3::one();
    tweenScale->SetEnabled(false);
  }
}
