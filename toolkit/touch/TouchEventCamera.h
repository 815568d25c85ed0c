#pragma once
// Sits on a camera and turns the first live touch into touch events on the 3D collision shapes:
// each frame a ray from the camera through the touch finds the nearest shape, and its object is
// told by name, with no argument and no receiver required:
//
//   "TouchEventDown"        the touch's first frame, when its ray hits
//   "TouchEventStationary"  while the pointer (kept at the primary touch) stays within 0.05 × the
//                           screen height of the last down point that hit
//   "TouchEventMove"        farther away
//   "TouchEventUp"          the touch's last frame, when its ray hits
//
// Cancelled touches are passed over in favour of the next live one; with every touch cancelled,
// or without a camera, nothing is sent.

#include <string>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Ray.h"

namespace Quillmarsh::Touch {

class TouchEventCamera : public engine::Component {
 public:
  enum class Event { None = 0, Wait = 1, Down = 2, Stationary = 3, Move = 4, Up = 5 };

  static constexpr const char* MethodName = "TouchEvent";
  static constexpr float StationaryAdjust = 0.05f;

  engine::Ref<engine::Camera> targetCamera;
  Event event = Event::None;          // this frame's event
  engine::RaycastHit hit;             // the latest ray cast's result
  engine::Vector3 oldScreenPosition;  // where the followed touch last went down on an object
  Event _event = Event::None;         // the latest judging step's answer
  bool admit = false;                 // whether the latest judging step's ray hit
  engine::Touch touch;                // the touch being followed

  static std::string EventName(Event e);

  void Start() override;
  void Update() override;

  Event GetEvent();
  Event JudgeDown();
  Event JudgeUp();
  Event JudgeStationary();
  Event JudgeMove();

 private:
  bool Cast();
};

}  // namespace Quillmarsh::Touch
