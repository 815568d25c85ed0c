/*
 * Polls the touches once per frame and sends the followed object a message named after the event.
 * GetEvent picks the touch and asks the judges in turn; each casts its own ray, leaving the result
 * in `hit`, which Update then reads to find the receiver. The judges share `touch`, `hit`, `admit`
 * and `_event`, so they depend on GetEvent having chosen a touch and checked the camera.
 */
#include "toolkit/touch/TouchEventCamera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"

namespace Quillmarsh::Touch {

// These strings are the message suffixes, \"TouchEvent\" + \"Down\" giving \"TouchEventDown\", so
// changing one changes the message receivers must answer to.
std::string TouchEventCamera::EventName(Event e) {
  switch (e) {
    case Event::None: return "None";
    case Event::Wait: return "Wait";
    case Event::Down: return "Down";
    case Event::Stationary: return "Stationary";
    case Event::Move: return "Move";
    case Event::Up: break;
  }
  return "Up";
}

// Replaces a camera assigned earlier with the one on this object.
void TouchEventCamera::Start() { targetCamera = GetComponent<engine::Camera>(); }

void TouchEventCamera::Update() {
  event = GetEvent();
  if (event == Event::None || event == Event::Wait) return;
  // Events past Wait come only from a judge whose ray hit, so `hit` is from this frame.
  if (engine::GameObject* target = hit.gameObject()) {
    target->SendNotice(std::string(MethodName) + EventName(event));
  }
}

TouchEventCamera::Event TouchEventCamera::GetEvent() {
  // With no touches `touch` keeps its old value; each judge therefore checks the touch count
  // before trusting the phase, and the answer is Wait.
  const auto& touches = engine::Input::touches();
  if (!touches.empty()) {
    auto live = std::find_if(touches.begin(), touches.end(),
                             [](const engine::Touch& t) { return t.phase != engine::TouchPhase::Canceled; });
    if (live == touches.end()) return Event::Wait;
    touch = *live;
  }
  if (!targetCamera) return Event::Wait;
  // Order matters: JudgeStationary also takes moved touches and can answer Move, so JudgeMove sees
  // a moved touch only after that judge's ray missed.
  for (auto judge : {&TouchEventCamera::JudgeDown, &TouchEventCamera::JudgeUp, &TouchEventCamera::JudgeStationary,
                     &TouchEventCamera::JudgeMove}) {
    const Event answer = (this->*judge)();
    if (answer != Event::None) return answer;
  }
  return Event::Wait;
}

// Needs targetCamera to be set. Clearing `hit` first keeps a miss from leaving the object of an
// earlier cast behind.
bool TouchEventCamera::Cast() {
  hit = {};
  const engine::Ray ray = targetCamera->ScreenPointToRay({touch.position.x, touch.position.y, 0});
  return engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity);
}

TouchEventCamera::Event TouchEventCamera::JudgeDown() {
  _event = Event::None;
  if (engine::Input::touchCount() > 0 && touch.phase == engine::TouchPhase::Began) {
    admit = Cast();
    if (admit) {
      // Recorded only on a hit; this is the point from which drift is measured for the rest of the
      // touch.
      oldScreenPosition = {touch.position.x, touch.position.y, 0};
      _event = Event::Down;
    }
  }
  return _event;
}

TouchEventCamera::Event TouchEventCamera::JudgeUp() {
  _event = Event::None;
  if (engine::Input::touchCount() > 0 && touch.phase == engine::TouchPhase::Ended) {
    admit = Cast();
    if (admit) _event = Event::Up;
  }
  return _event;
}

TouchEventCamera::Event TouchEventCamera::JudgeStationary() {
  _event = Event::None;
  if (engine::Input::touchCount() > 0 &&
      (touch.phase == engine::TouchPhase::Stationary || touch.phase == engine::TouchPhase::Moved)) {
    admit = Cast();
    if (admit) {
      // The drift of the pointer, which the platform keeps at the primary touch (also when the
      // followed touch is a later one because the primary was cancelled).
      const engine::Vector3 pointer = engine::Input::mousePosition();
      const engine::Vector2 drift{pointer.x - oldScreenPosition.x, pointer.y - oldScreenPosition.y};
      // Total distance from the down point decides, not motion in this frame. On a screen 1000
      // high, a drift of 40 gives 0.04 and Stationary, while 60 gives 0.06 and Move, even for a
      // finger now at rest.
      const float share = drift.magnitude() / static_cast<float>(engine::Screen::height());
      _event = share <= StationaryAdjust ? Event::Stationary : Event::Move;
    }
  }
  return _event;
}

TouchEventCamera::Event TouchEventCamera::JudgeMove() {
  _event = Event::None;
  if (engine::Input::touchCount() > 0 && touch.phase == engine::TouchPhase::Moved) {
    admit = Cast();
    if (admit) _event = Event::Move;
  }
  return _event;
}

}  // namespace Quillmarsh::Touch
