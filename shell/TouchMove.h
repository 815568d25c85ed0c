#pragma once
// Moves an orthographic camera over a large background with one finger and zooms it with two.
// The view never leaves the background; a zoom-in springs back to the normal size once the
// fingers are lifted while a zoom-out stays. Touches are ignored while any popup window is open,
// and after it closes the finger position is taken afresh and two more pinch frames are ignored,
// so the closing tap does not jerk the camera.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Camera.h"
#include "shell/MessageWindow.h"

class TouchMove : public engine::Component {
 public:
  bool pinchFlag = false;    // two fingers were down on the previous frame
  engine::Vector3 catchPos;  // the finger's screen position on the previous frame
  engine::Vector3 touchPos;  // the first finger's screen position this frame
  float distance = 0;        // between the two fingers on the previous frame, pixels
  engine::Vector3 pos;
  engine::Touch touch;
  engine::Touch touch2;
  engine::Vector3 defaultScale;                // the background's local scale, taken on the first frame
  engine::Ref<engine::Camera> camera;          // scene-set
  engine::Ref<engine::GameObject> background;  // scene-set
  int32_t pinchStopFrame = 0;                  // two-finger frames still ignored before zooming starts
  float MaxSize = 1;                           // the zoom-out limit, computed on the first frame
  static constexpr float FirstSize = 1.0f;
  static constexpr float InitSize = 1.0f;
  static constexpr float MinSize = 1.0f;         // the normal size
  static constexpr float MinSizeMinus = -0.35f;  // the zoom-in limit is MinSize + MinSizeMinus
  static constexpr float Ineritia = 0.2f;        // share of the way back to the normal size per frame
  static constexpr float DisplaySizeX = 480;     // the view at the normal size, background units
  static constexpr float DisplaySizeY = 800;
  static constexpr float PinchSpeed = 0.0075f;                // size per pixel of finger distance
  std::vector<engine::Ref<MessageWindow>> messageWindowList;  // the popups loaded at start
  bool prevMessageFlag = false;  // a popup was open and the touch has not been re-taken since

  void Start() override;
  void Update() override;
  void Test();

  const engine::MessageTable& Messages() const override;

 private:
  bool PopupOpen() const;
  void TouchStep();
  void ViewCheck();
  float ViewScale() const;
  bool ready_ = false;
};
