#pragma once
// Falling drops: one new drop each time 0.02 s have gathered, each falling at its own speed until
// it is below the cage.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

class RainDrop : public engine::Component {
 public:
  engine::Ref<ui::Sprite> sprite;
  float speed = 0;  // units per second
};

class Rain : public engine::Component {
 public:
  static constexpr int32_t DefaultCreateNum = 10;
  static constexpr float RangeX = 700.0f, RangeY = 100.0f, CreateTime = 0.02f, BottomY = -250.0f;

  engine::Ref<RainDrop> dropBase;
  std::vector<engine::Ref<RainDrop>> rainDropList;
  float DropSpeed = 250;
  float DropSpeedRange = 300;
  float createTime = CreateTime;
  float timer = 0;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void CreateDrop();
};
