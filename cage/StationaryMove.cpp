/*
 * Turns touch messages and finger input into picking up, dragging, dropping and throwing one
 * object. TouchEventStationary sets catchFlag after a long press; Update then runs Hold each frame
 * until the finger is gone, and Fly while throwTimer runs on a throwable object. Both keep the
 * object inside the limits that SetWalls stores, and report movement through catchAction,
 * throwAction and stopAction.
 */
#include "cage/StationaryMove.h"

#include <algorithm>
#include <cmath>

#include "cage/CageManager.h"
#include "cage/FurnitureManager.h"
#include "cage/VisitManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "shell/MainManager.h"

namespace {

engine::Vector3 ScreenPoint(const engine::Touch& touch, float depth) {
  return {touch.position.x, touch.position.y, depth};
}

}  // namespace

const engine::MessageTable& StationaryMove::Messages() const {
  static const engine::MessageTable table({{"TouchEventDown", &StationaryMove::TouchEventDown},
                                           {"TouchEventStationary", &StationaryMove::TouchEventStationary},
                                           {"TouchEventMove", &StationaryMove::TouchEventMove},
                                           {"TouchEventUp", &StationaryMove::TouchEventUp},
                                           {"Init", &StationaryMove::Init}},
                                          engine::Component::Messages());
  return table;
}

void StationaryMove::Start() {
  if (CageManager* cage = cageManager.get()) cage->moveItemList.push_back(this);
}

void StationaryMove::Init(bool flag) {
  touchFlag = flag;
  noneTouchTime = 0;
}

bool StationaryMove::VisitMode() const {
  // While visiting, only toys can still be moved; an object without a furnitureManager counts as
  // blocked.
  return VisitManager::VisitMode && !(furnitureManager && furnitureManager->itemType == ORMAccess::CategoryType::Toy);
}

void StationaryMove::TouchEventDown() {
  CageManager* cage = cageManager.get();
  if (cage != nullptr && cage->CheckWindowOpen()) return;
  // The first tap arms touchFlag and a second one counts as the double tap, unless Update has
  // disarmed the flag after 0.5 s.
  if (touchFlag) {
    if (cage != nullptr) {
      engine::Vector3 point;
      if (engine::Input::touchCount() > 0 && cage->catCamera) {
        engine::Camera& cam = *cage->catCamera;
        const engine::Vector3 world = cam.ScreenToWorldPoint(ScreenPoint(engine::Input::GetTouch(0), 10));
        point = cam.transform().InverseTransformPoint(world);
        point.z = 0;
      }
      cage->DoubleTouch(point);
    }
    touchFlag = false;
  } else {
    touchFlag = true;
  }
  noneTouchTime = 0;
}

void StationaryMove::TouchEventStationary() {
  CageManager* cage = cageManager.get();
  const bool blocked =
      catchFlag || VisitMode() ||
      (cage != nullptr && (cage->CheckWindowOpen() || cage->CheckCatsCatch() || cage->CheckItemCatch()));
  if (blocked) {
    // Any block restarts the long press from zero, so its 0.6 s must be gathered afresh.
    count = 0;
    return;
  }
  count += engine::Time::deltaTime();
  if (count >= CatchLimit) {
    count = 0;
    catchFlag = true;
    SetSpritesAlpha(0.5f);
  }
}

void StationaryMove::SetSpritesAlpha(float alpha) {
  for (auto& sprite : stationarySpriteList) {
    if (sprite) sprite->SetAlpha(alpha);
  }
}

void StationaryMove::Update() {
  if (touchFlag) {
    noneTouchTime += engine::Time::deltaTime();
    if (noneTouchTime >= DoubleTouchForgiveTime) {
      touchFlag = false;
      noneTouchTime = 0;
    }
  }
  // Hold comes before Fly, so an object caught in flight stops: dragging sets throwTimer to 0.
  if (catchFlag && !VisitMode()) {
    Hold();
  } else if (throwFlag && throwTimer > 0) {
    Fly();
  }
}

void StationaryMove::Hold() {
  // The catch ends on the first frame without a touch. The frame that reports Ended still has
  // catchFlag set and runs the release code below.
  if (engine::Input::touchCount() == 0) {
    count = 0;
    catchFlag = false;
    SetSpritesAlpha(1);
    return;
  }
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) deltaPositionList.clear();
  const bool released = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
  const engine::Vector3 old = transform().localPosition();
  if (camera) transform().SetPosition(camera->ScreenToWorldPoint(ScreenPoint(touch, 0)));
  engine::Vector3 now = transform().localPosition();
  // Only x and y follow the finger; the old z replaces the one from the camera conversion, so the
  // object keeps its depth.
  now.z = old.z;
  transform().SetLocalPosition(now);
  velocity = now - old;
  velocity.z = 0;
  deltaPositionList.push_back(velocity);
  if (static_cast<int32_t>(deltaPositionList.size()) > DeltaPositionNum)
    deltaPositionList.erase(deltaPositionList.begin());
  const engine::Vector3 step = velocity;
  if (!released) {
    throwTimer = 0;
    velocity = {};
  } else {
    // The last step is both the start value and in the list, so it counts twice: steps of 10, 20
    // and 30 in x give 30 + 60 = 90.
    engine::Vector3 sum = velocity;
    for (const engine::Vector3& d : deltaPositionList) sum = sum + d;
    velocity = {std::clamp(sum.x, -ThrowVelocityMaxX, ThrowVelocityMaxX),
                std::clamp(sum.y, -ThrowVelocityMaxY, ThrowVelocityMaxY), 0};
    // Faster flings fly longer: a velocity of (20, 0) gives 5 * 0.2 / 2 = 0.5 s, while (100, 50)
    // gives 3.75 s, cut to 2 s.
    throwTimer = std::clamp(
        ThrowTimeRatio * (std::fabs(velocity.x) / ThrowVelocityMaxX + std::fabs(velocity.y) / ThrowVelocityMaxY) / 2,
        ThrowTimeMin, ThrowTimeMax);
    if (furnitureManager) {
      if (MainManager* main = MainManager::instance.get()) main->updateUserOuchiInfo = true;
      // Clamps before saving, so that the piece is back inside the walls when its position is
      // stored.
      CheckCollisionWall();
      UpdatePositionDatabase();
    }
  }
  if (!(released && throwFlag)) CheckCollisionWall();
  // Throwable objects report their position, others this frame's step. The copy in step is needed
  // because velocity has been changed by now.
  if (catchAction) catchAction(throwFlag ? transform().localPosition() : step);
}

void StationaryMove::Fly() {
  throwTimer -= engine::Time::deltaTime();
  transform().SetLocalPosition(transform().localPosition() + velocity * (engine::Time::deltaTime() * ThrowPower));
  const int32_t hit = CheckCollisionWall();
  if (hit & (Left | Right)) velocity.x = -velocity.x;
  if (hit & (Up | Down)) velocity.y = -velocity.y;
  // Damping and gravity apply once per call: a velocity.y of 10 becomes 10 * 0.95 - 0.98 = 8.52.
  velocity.x *= ThrowInertia;
  velocity.y = velocity.y * ThrowInertia - ThrowGravity;
  const engine::Vector3 p = transform().localPosition();
  if (throwTimer <= 0) {
    throwTimer = 0;
    velocity = {};
    if (stopAction) stopAction(p);
  } else if (throwAction) {
    // The third component carries the sideways speed, not a z position.
    throwAction({p.x, p.y, velocity.x});
  }
}

void StationaryMove::SetWalls() {
  wallX = WallX;
  wallY = WallY;
  wallYTopGap = WallYTopGap;
  wallYUnderGap = WallYUnderGap;
  // Takes half of the longer side for both axes, so an 80 by 40 box keeps 40 units from each wall.
  if (boxCollider) scaleHalf = std::max(boxCollider->size.x, boxCollider->size.y) * 0.5f;
}

void StationaryMove::InitWall() {
  if (init || engine::SceneManager::GetActiveScene().name != "Cage") return;
  init = true;
  SetWalls();
}

void StationaryMove::InitWallReset() { SetWalls(); }

int32_t StationaryMove::CheckCollisionWall() {
  if (nonWall) return None;
  int32_t flags = None;
  engine::Vector3 p = transform().localPosition();
  const float h = scaleHalf;
  // With scaleHalf 40 and the default gaps, the centre may move from -200 to 200 in x and from
  // -260 to 260 in y. Reaching a limit already counts as a hit, and a corner returns two flags.
  const float left = -wallX + h + wallXLeftGap, right = wallX - h - wallXRightGap;
  const float bottom = -wallY + h + wallYUnderGap, top = wallY - h - wallYTopGap;
  if (p.x <= left) {
    p.x = left;
    flags |= Left;
  } else if (p.x >= right) {
    p.x = right;
    flags |= Right;
  }
  if (p.y <= bottom) {
    p.y = bottom;
    flags |= Down;
  } else if (p.y >= top) {
    p.y = top;
    flags |= Up;
  }
  transform().SetLocalPosition(p);
  return flags;
}

void StationaryMove::UpdatePositionDatabase() {
  if (furnitureManager) furnitureManager->UpdatePositionDatabase();
}

StationaryMove::StationaryMove() = default;
StationaryMove::StationaryMove(const StationaryMove& other) = default;
