/*
 * Turns driving power into wheel frames. While useFlag is set, Update raises rotationPower up to
 * MaxPower; the power is then added to animeCount, and each MaxAnimeSpan counted moves the picture
 * one frame. Decay applies on every update, driven or not, while Stop drops the power to zero at
 * once.
 */
#include "cage/WheelManager.h"

#include <algorithm>

#include "engine/Time.h"
#include "shell/MainManager.h"

namespace {

void PlayWheelSound() {
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(MainManager::SoundType::Wheel);
}

}  // namespace

void WheelManager::Start() {
  Init();
  if (gameFlag && itemNo <= 0) itemNo = 1;
  ChangeSprite(itemNo);
}

float WheelManager::DeltaTime() const { return engine::Time::deltaTime() * timeScale; }

void WheelManager::StartRotation(bool flip) {
  useFlag = true;
  flipFlag = flip;
  // A start pushes as hard as thirty updates of driving: with the defaults and a 1/60 s frame, 22
  // * 30 / 60 = 11.
  rotationPower += AddRotaionPower * 30 * engine::Time::deltaTime() * timeScale;
  PlayWheelSound();
}

void WheelManager::Update() {
  const float dt = DeltaTime();
  if (useFlag) {
    if (!gameFlag) {
      rotationPower += AddRotaionPower * dt;
    } else if (rotationPower < MinPower) {
      rotationPower = std::min(rotationPower + AddRotaionPower * dt, MinPower);
    }
    rotationPower = std::min(rotationPower, MaxPower);
    sePlayTime += dt;
  }
  // Several frames may pass in one update, and the remainder carries over: a count of 8 gives two
  // steps and leaves 2.
  while (animeCount >= MaxAnimeSpan) {
    animeIndexCount += flipFlag ? -1 : 1;
    if (animeIndexCount < 0) animeIndexCount = AnimeMax - 1;
    if (animeIndexCount >= AnimeMax) animeIndexCount = 0;
    animeCount -= MaxAnimeSpan;
    if (itemSprite) {
      itemSprite->SetSpriteName("wheel_" + std::to_string(itemNo) + "_" + std::to_string(animeIndexCount + 1));
    }
  }
  animeCount += rotationPower * dt;
  rotationPower = std::max(rotationPower - DownRotationPower * dt, 0.0f);
  if (sePlayTime > 1.0f) {
    PlayWheelSound();
    sePlayTime = 0;
  }
}

void WheelManager::Stop() {
  rotationPower = 0;
  useFlag = false;
}

void WheelManager::Reset() {
  rotationPower = 0;
  animeIndexCount = 0;
  animeCount = 0;
}
