#pragma once
// The wheel: a furniture piece whose picture turns frame by frame while a hamster drives it; the
// wheel game drives the same piece with its own settings.

#include <cstdint>

#include "cage/FurnitureManager.h"

class WheelManager : public FurnitureManager {
 public:
  static constexpr float MaxAnimeSpan = 3.0f;

  bool useFlag = false;
  float animeCount = 0;
  float rotationPower = 0;
  int32_t animeIndexCount = 0;
  bool flipFlag = false;
  int32_t AnimeMax = 3;
  float AddRotaionPower = 22;   // per second while driven (spelled so)
  float DownRotationPower = 7;  // per second
  float MaxPower = 80;
  bool gameFlag = false;
  float MinPower = 80;
  float timeScale = 1;
  float sePlayTime = 0;

  void Start() override;
  void Update() override;

  void StartRotation(bool flip);
  void Stop();
  void Reset();
  float DeltaTime() const;
};
