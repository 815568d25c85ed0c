#pragma once
// Long-press pick-up, drag, drop and throw of one movable cage object: it follows the finger,
// stays inside the cage walls, saves a dropped piece's position, marks the cage layout for upload
// and flies on after a fling, bouncing off the walls. A double tap on it calls a hamster.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "ui/Sprite.h"

class CageManager;
class FurnitureManager;

class StationaryMove : public engine::Component {
 public:
  StationaryMove();
  // Copies for Instantiate; defined where the referenced types are complete.
  StationaryMove(const StationaryMove& other);

  enum CollisionType : int32_t { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };

  static constexpr float DoubleTouchForgiveTime = 0.5f;
  static constexpr int32_t DeltaPositionNum = 10;
  static constexpr float CatchLimit = 0.6f;
  static constexpr float WallX = 240.0f, WallY = 400.0f;

  // ---- scene settings
  engine::Ref<CageManager> cageManager;
  engine::Ref<FurnitureManager> furnitureManager;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::BoxCollider> boxCollider;
  std::vector<engine::Ref<ui::Sprite>> stationarySpriteList;
  bool throwFlag = false;
  float WallYTopGap = 100, WallYUnderGap = 100;
  float wallXLeftGap = 0, wallXRightGap = 0;
  bool nonWall = false;

  // ---- callbacks bound by the cage
  std::function<void(const engine::Vector3&)> catchAction, throwAction, stopAction;

  // ---- state
  bool touchFlag = false;
  float noneTouchTime = 0;
  float throwTimer = 0;
  float ThrowTimeRatio = 5, ThrowTimeMin = 0.2f, ThrowTimeMax = 2, ThrowPower = 10, ThrowInertia = 0.95f,
        ThrowGravity = 0.98f, ThrowVelocityMaxX = 100, ThrowVelocityMaxY = 100;
  engine::Vector3 velocity;
  std::vector<engine::Vector3> deltaPositionList;
  bool catchFlag = false;
  float count = 0;
  float wallX = 0, wallY = 0, wallYTopGap = 0, wallYUnderGap = 0;
  float scaleHalf = 0;
  bool init = false;

  void Start() override;
  void Update() override;
  const engine::MessageTable& Messages() const override;

  void TouchEventDown();
  void TouchEventStationary();
  void TouchEventMove() {}
  void TouchEventUp() {}
  void Init(bool touchFlag);
  void InitWall();
  void InitWallReset();
  int32_t CheckCollisionWall();
  void UpdatePositionDatabase();
  bool VisitMode() const;

 private:
  void Hold();
  void Fly();
  void SetSpritesAlpha(float alpha);
  void SetWalls();
};
