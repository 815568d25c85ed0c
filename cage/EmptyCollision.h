#pragma once
// The empty cage space behind the hamsters and the furniture: a double tap on it calls a free
// hamster to the spot; in pan mode (bound by the scene, never entered by a touch itself) a drag
// moves the cage's panels sideways.

#include <vector>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"

class CageManager;

class EmptyCollision : public engine::Component {
 public:
  EmptyCollision();
  // Copies for Instantiate; defined where the referenced types are complete.
  EmptyCollision(const EmptyCollision& other);

  static constexpr float DoubleTouchForgiveTime = 0.5f;
  static constexpr float Speed = 4.0f;
  static constexpr float PanLimit = 240.0f;

  engine::Ref<CageManager> cageManager;
  engine::Ref<engine::Camera> camera;
  std::vector<engine::Ref<ui::Panel>> panelList;
  std::vector<engine::Ref<ui::Sprite>> stationarySpriteList;

  bool touchFlag = false;
  float noneTouchTime = 0;
  bool catchFlag = false;
  float count = 0;
  engine::Vector3 catchPos, touchPos, pos;
  engine::Touch touch;

  void Update() override;
  const engine::MessageTable& Messages() const override;

  void TouchEventDown();
  void TouchEventStationary() { count = 0; }
  void TouchEventMove() {}
  void TouchEventUp() { InitStationary(); }
  void Init(bool touchFlag);
  void SetStationary();
  void InitStationary();

 private:
  void SetSpritesAlpha(float alpha);
};
