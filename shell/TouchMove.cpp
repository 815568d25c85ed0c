/*
 * Applies the touch to the camera each frame, unless a popup is open, and then corrects zoom and
 * position, so a drag past the edge is pulled back within the same frame. Nothing happens until
 * Start has found a camera and a background with a size. TouchStep and ViewCheck share pinchFlag:
 * while it is set, the spring back to the normal size rests. catchPos and distance carry the
 * finger state from one frame to the next.
 */
#include "shell/TouchMove.h"

#include <algorithm>

#include "shell/Resources.h"
#include "toolkit/Debug.h"

namespace {

// A finger that has just landed or is leaving gives no distance worth comparing with the previous
// frame.
bool Settled(const engine::Touch& t) {
  return t.phase != engine::TouchPhase::Began && t.phase != engine::TouchPhase::Ended &&
         t.phase != engine::TouchPhase::Canceled;
}

// Holds v within ±bound; a background narrower than the view keeps it centred.
float Hold(float v, float bound) {
  if (bound <= 0) return 0;
  return engine::math::Clamp(v, -bound, bound);
}

}  // namespace

void TouchMove::Start() {
  if (!camera || !background) {
    Debug::LogWarning("TouchMove " + name() + ": no camera or background set; the view stays put");
    return;
  }
  defaultScale = background->transform().localScale();
  // Both sizes are divisors below, so zero has to stop here. A background of 960 by 1000 gives the
  // ratios 0.5 and 0.8, hence a MaxSize of 1 / 0.8 = 1.25.
  if (defaultScale.x <= 0 || defaultScale.y <= 0) {
    Debug::LogWarning("TouchMove " + name() + ": the background has no size; the view stays put");
    return;
  }
  // The size at which the view is as wide or as tall as the background, whichever comes first.
  MaxSize = 1 / std::max(DisplaySizeX / defaultScale.x, DisplaySizeY / defaultScale.y);
  messageWindowList.clear();
  for (MessageWindow* window : Resources::FindObjectsOfTypeAll<MessageWindow>()) messageWindowList.emplace_back(window);
  camera->orthographicSize = FirstSize;
  ready_ = true;
}

void TouchMove::Update() {
  if (!ready_ || !camera) return;
  if (PopupOpen()) {
    // Stays set after the popup closes until TouchStep next sees a finger.
    prevMessageFlag = true;
  } else {
    TouchStep();
  }
  ViewCheck();
}

bool TouchMove::PopupOpen() const {
  return std::any_of(messageWindowList.begin(), messageWindowList.end(),
                     [](const engine::Ref<MessageWindow>& w) { return w && w->GetWindowActiveInHierarchy(); });
}

float TouchMove::ViewScale() const { return camera->orthographicSize == 0 ? 1 : camera->orthographicSize; }

void TouchMove::TouchStep() {
  touchPos = {};
  const int count = engine::Input::touchCount();
  if (count == 0) {
    pinchFlag = false;
    return;
  }
  touch = engine::Input::GetTouch(0);
  touchPos = {touch.position.x, touch.position.y, 0};
  if (touch.phase == engine::TouchPhase::Began) catchPos = touchPos;
  if (prevMessageFlag) {
    prevMessageFlag = false;
    pinchStopFrame = 2;
    catchPos = touchPos;
  }
  if (count >= 2) {
    touch2 = engine::Input::GetTouch(1);
    const float d = engine::Vector2::Distance(touch.position, touch2.position);
    if (Settled(touch) && Settled(touch2)) {
      // A landing finger sets the counter to 1, so the first settled frame only stores the
      // distance and zooming starts on the one after it.
      if (pinchStopFrame > 0) {
        --pinchStopFrame;
      } else if (pinchFlag) {
        // Fingers closing from 200 to 180 pixels add 20 * 0.0075 = 0.15, taking size 1 to 1.15.
        const float previous = distance;
        distance = d;
        pinchFlag = true;
        if (previous == d) return;
        // Fingers closing zoom out, spreading zoom in.
        float size = camera->orthographicSize + (previous - d) * PinchSpeed;
        if (size > MaxSize) size = MaxSize;
        // The lower limit, 0.65, is applied last, so it wins if a small background puts MaxSize
        // below it.
        if (size < MinSize + MinSizeMinus) size = MinSize + MinSizeMinus;
        camera->orthographicSize = size;
        return;
      }
    } else {
      pinchStopFrame = 1;
    }
    distance = d;
    pinchFlag = true;
    return;
  }
  // No jump when a finger is lifted from a pinch.
  if (pinchFlag) catchPos = touchPos;
  pinchFlag = false;
  // The background follows the finger.
  pos = camera->transform().localPosition() - (touchPos - catchPos) * ViewScale();
  // The camera moves against the finger: 10 pixels to the right at size 1.5 shift it 15 units to
  // the left.
  camera->transform().SetLocalPosition(pos);
  catchPos = touchPos;
}

void TouchMove::ViewCheck() {
  // Each frame covers a fifth of the gap, so 0.65 goes to 0.72 and then 0.776. The steps keep
  // shrinking, and the snap below ends the approach exactly on MinSize.
  if (!pinchFlag && camera->orthographicSize < MinSize) {
    const float step = (MinSize - camera->orthographicSize) * Ineritia;
    camera->orthographicSize += step;
    if (step < 0.00001f) camera->orthographicSize = MinSize;
  }
  const float s = ViewScale();
  // The bounds are about the background's centre, as the camera's parent sees it (its origin
  // when the background sits there).
  const engine::Transform* parent = camera->transform().parent();
  const engine::Vector3 world = background ? background->transform().position() : engine::Vector3{};
  const engine::Vector3 centre = parent != nullptr ? parent->InverseTransformPoint(world) : world;
  pos = camera->transform().localPosition();
  // Uses the size as just corrected, since the bound depends on it. A background 960 wide at size
  // 1.5 shows 720, leaving the camera 120 to either side.
  pos.x = centre.x + Hold(pos.x - centre.x, (defaultScale.x - DisplaySizeX * s) / 2);
  pos.y = centre.y + Hold(pos.y - centre.y, (defaultScale.y - DisplaySizeY * s) / 2);
  camera->transform().SetLocalPosition(pos);
}

void TouchMove::Test() { Debug::Log("タッチ！"); }

const engine::MessageTable& TouchMove::Messages() const {
  static const engine::MessageTable table({{"Test", &TouchMove::Test}}, Component::Messages());
  return table;
}
