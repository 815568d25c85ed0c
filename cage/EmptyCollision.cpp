/*
 * Turns touches on empty space into a double-tap call or a sideways pan. The first tap arms
 * touchFlag, Update disarms it after DoubleTouchForgiveTime, and a second tap before that sends
 * the spot to CageManager::DoubleTouch. Panning is separate: SetStationary starts it, Update moves
 * the panels while catchFlag is set, and TouchEventUp ends it through InitStationary.
 */
#include "cage/EmptyCollision.h"

#include <algorithm>

#include "cage/CageManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "toolkit/Debug.h"

namespace {

engine::Vector3 FirstTouchScreen(float depth) {
  if (engine::Input::touchCount() == 0) return {0, 0, depth};
  const engine::Touch t = engine::Input::GetTouch(0);
  return {t.position.x, t.position.y, depth};
}

std::string VectorText(const engine::Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

const engine::MessageTable& EmptyCollision::Messages() const {
  static const engine::MessageTable table({{"TouchEventDown", &EmptyCollision::TouchEventDown},
                                           {"TouchEventStationary", &EmptyCollision::TouchEventStationary},
                                           {"TouchEventMove", &EmptyCollision::TouchEventMove},
                                           {"TouchEventUp", &EmptyCollision::TouchEventUp},
                                           {"Init", &EmptyCollision::Init},
                                           {"SetStationary", &EmptyCollision::SetStationary},
                                           {"InitStationary", &EmptyCollision::InitStationary}},
                                          engine::Component::Messages());
  return table;
}

void EmptyCollision::Init(bool flag) {
  touchFlag = flag;
  noneTouchTime = 0;
}

void EmptyCollision::TouchEventDown() {
  CageManager* cage = cageManager.get();
  if (cage != nullptr && cage->CheckWindowOpen()) return;
  if (touchFlag) {
    pos = FirstTouchScreen(10);
    // Taken into the camera's space first; the front panel's offset is then removed so the spot
    // follows the pan. A tap at local x 50 with the panel at 240 and the camera at 0 gives -190.
    if (camera) pos = camera->transform().InverseTransformPoint(camera->ScreenToWorldPoint(pos));
    if (!panelList.empty() && panelList.front()) {
      const engine::Vector3 panel = panelList.front()->transform().localPosition();
      pos.x -= panel.x;
      pos.y -= panel.y;
    }
    const engine::Vector3 cameraPos = camera ? camera->transform().localPosition() : engine::Vector3{};
    pos = {pos.x + cameraPos.x, pos.y + cameraPos.y, cameraPos.z};
    if (cage != nullptr) cage->DoubleTouch(pos);
    // Disarmed after firing, so a third quick tap starts a new pair.
    touchFlag = false;
  } else {
    touchFlag = true;
  }
  noneTouchTime = 0;
}

void EmptyCollision::Update() {
  if (touchFlag) {
    noneTouchTime += engine::Time::deltaTime();
    // The time restarts at every accepted tap, so the half second runs from the first tap of a
    // pair.
    if (noneTouchTime >= DoubleTouchForgiveTime) {
      touchFlag = false;
      noneTouchTime = 0;
    }
  }
  if (!catchFlag) return;
  touchPos = FirstTouchScreen(0);
  // Movement since the last frame, not since the start of the drag, which is why catchPos is
  // renewed below. A finger going from 100 to 110 moves the panels by 40.
  pos = {(touchPos.x - catchPos.x) * Speed, 0, 0};
  for (auto& panel : panelList) {
    if (!panel) continue;
    engine::Vector3 p = panel->transform().localPosition();
    // Each panel stops at its own limit: one at 220 moved by 40 ends at 240.
    p.x = std::clamp(p.x + pos.x, -PanLimit, PanLimit);
    panel->transform().SetLocalPosition(p);
  }
  Debug::Log("違い = " + VectorText(pos));
  catchPos = touchPos;
}

void EmptyCollision::SetStationary() {
  count = 0;
  catchFlag = true;
  SetSpritesAlpha(0.5f);
  // Starts the drag at the current finger position; otherwise the first Update would measure from
  // an old catchPos and make the panels jump.
  if (engine::Input::touchCount() > 0) {
    touchPos = FirstTouchScreen(0);
    catchPos = touchPos;
  }
}

void EmptyCollision::InitStationary() {
  count = 0;
  catchFlag = false;
  SetSpritesAlpha(1);
}

void EmptyCollision::SetSpritesAlpha(float alpha) {
  for (auto& sprite : stationarySpriteList) {
    if (sprite) sprite->SetAlpha(alpha);
  }
}

EmptyCollision::EmptyCollision() = default;
EmptyCollision::EmptyCollision(const EmptyCollision& other) = default;
