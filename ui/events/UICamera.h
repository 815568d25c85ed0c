#pragma once
// Turns each frame's touches (and, where enabled, the mouse and controller keys) into UI events
// on the topmost object with a collider under the pointer, found by a ray cast through the UI
// cameras (highest camera depth first; within a camera the highest widget depth, then the hit
// nearest the camera). Events go by name to the receiving object, before any Update of the
// frame:
//
//   "OnPress"     bool   the pointer went down on the object (true) / was lifted (false)
//   "OnSelect"   bool   the object became / stopped being the selected object (after OnPress)
//   "OnClick"           lifted over the object it went down on, without having moved farther
//                       than the click threshold
//   "OnDoubleClick"     a second click on the same object within doubleClickTime
//   "OnDragStart"       the pressed object, once the pointer moved past the drag threshold
//   "OnDrag"            the pressed object, each frame the pointer moves while dragging; the
//                       movement in pixels is in UICamera::currentDelta (the first OnDrag
//                       carries the whole movement since the press)
//   "OnDragOver" object / "OnDragOut" object   the pointer entered / left an object while
//                       dragging (the value is the dragged object); leaving the pressed object
//                       itself tells it "OnDragOut"
//   "OnDrop"     object the pointer was lifted over another object after a drag
//   "OnDragEnd"         the pressed object, when the pointer is lifted after a drag
//   "OnHover"    bool   mouse only: the pointer entered / left the object while no button is held
//
// A finger that disappears from the touch list without an end phase counts as cancelled:
// OnPress(false) and OnDragEnd, no click. While an event is sent, currentTouch, currentTouchID
// and current tell which pointer and camera it came from.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"

namespace ui {

enum class ControlScheme { Mouse, Touch, Controller };

// A pointer being followed: a finger, or the mouse (id -1).
struct PointerState {
  int id = 0;
  engine::Vector2 position;                 // now
  engine::Vector2 pressPosition;            // where it went down
  engine::Vector2 delta;                    // since the previous frame
  engine::Vector2 totalDelta;               // since it went down
  engine::Ref<engine::GameObject> pressed;  // the object it went down on
  engine::Ref<engine::GameObject> current;  // the object under it now
  bool down = false;
  bool dragStarted = false;
  bool clickAllowed = true;
};

class UICamera : public engine::Component {
 public:
  static constexpr int kMouseId = -1;

  // Settings (taken from the highest UI camera for every pointer).
  int eventReceiverMask = engine::Physics::kAllLayers;
  bool useTouch = true;
  bool useMouse = false;  // a phone has no mouse; the desktop front end turns it on
  bool useController = true;
  float touchDragThreshold = 40;  // pixels
  float touchClickThreshold = 40;
  float mouseDragThreshold = 4;
  float mouseClickThreshold = 10;
  float doubleClickTime = 0.25f;  // seconds, unscaled

  engine::Camera* cachedCamera() const;
  void OnEnable() override;

  // What event handlers read.
  static const PointerState* currentTouch;  // the pointer whose event is being sent; else null
  static int currentTouchID;
  static UICamera* current;             // the camera whose ray found the receiver
  static engine::Vector2 currentDelta;  // the movement of the OnDrag being sent
  static ControlScheme currentScheme;
  static std::function<void()> onSchemeChange;
  static engine::Ref<engine::GameObject> hoveredObject;  // under the mouse, or the last press
  static engine::Ref<engine::GameObject> selectedObject;
  static engine::Ref<engine::GameObject> genericEventHandler;  // also receives every event
  static engine::RaycastHit lastHit;
  static engine::Vector2 lastTouchPosition;
  static bool isDragging;

  // The topmost object under a screen point, or null; remembers the hit in lastHit.
  static engine::GameObject* Raycast(engine::Vector2 screen);
  // Widgets tell their drawing depth here so overlapping widgets order by depth before distance;
  // objects it answers nothing for rank below every object with a depth.
  static void SetDepthResolver(std::function<std::optional<int>(const engine::GameObject&)> resolver);
  // Sends an event to an active object (and to the generic handler).
  static void Notify(engine::GameObject* target, const std::string& event, engine::MessageValue value = {});
  // Enabled UI cameras on active objects, highest camera depth first.
  static std::vector<UICamera*> list();
  static bool IsPressed(const engine::GameObject* go);
  // One frame of events; the world runs it before Update once a UI camera is enabled.
  static void ProcessFrame();
};

}  // namespace ui
