/*
 * Shows and hides a popup by toggling its object's active state around a tween. SetOpenFlag
 * records the request, puts up the filters, then starts the open or close tween. The tween ends by
 * sending a message named in Messages(), which leads to OpenTweenComplete or CloseTweenComplete;
 * these lower the filters, run the finish lists and, for a close, deactivate the window. The
 * resting scale and position are captured once and serve as the fixed end of the tweens.
 */
#include "shell/MessageWindow.h"

#include "engine/Time.h"
#include "shell/MainManager.h"
#include "tween/Tween.h"

namespace {

// The slide offset of each slide type.
engine::Vector3 SlideOffset(MessageWindow::TweenType type) {
  switch (type) {
    case MessageWindow::TweenType::Slide_Right: return {MessageWindow::OutScreenX, 0, 0};
    case MessageWindow::TweenType::Slide_Up: return {0, MessageWindow::OutScreenY, 0};
    case MessageWindow::TweenType::Slide_Left: return {-MessageWindow::OutScreenX, 0, 0};
    case MessageWindow::TweenType::Slide_Down: return {0, -MessageWindow::OutScreenY, 0};
    default: return {};
  }
}

bool Horizontal(MessageWindow::TweenType type) {
  return type == MessageWindow::TweenType::Slide_Right || type == MessageWindow::TweenType::Slide_Left;
}

// Types that do not slide have a zero offset, which is what tells them apart here.
bool IsSlide(MessageWindow::TweenType type) { return SlideOffset(type) != engine::Vector3{}; }

}  // namespace

// Adopts the component's own object on first use when no window was set, and keeps it from then
// on.
engine::GameObject* MessageWindow::Window() {
  if (!window) window = gameObject();
  return window.get();
}

bool MessageWindow::openFlag() {
  // Only before a window is adopted is the flag read from the object; afterwards the last request
  // is returned, even while a tween is still running.
  if (!window) openFlagValue = Window()->activeSelf();
  return openFlagValue;
}

void MessageWindow::SetOpenFlag(bool value) {
  engine::GameObject* target = Window();
  openFlagValue = value;
  if (target->activeSelf() == value) return;
  // Both filters go up before the tween check; if a tween is already running, its completion takes
  // them down.
  if (endMyFillter) endMyFillter->SetActive(true);
  if (displayFillterActveFlag) MainManager::DisplayFillter(true);
  if (tween::Tween::IsTweening(target)) return;
  // The resting pose must be taken before any tween changes it: a scale close leaves the window at
  // 0.1, which a later capture would keep as its full size.
  if (first) {
    defaultScale = target->transform().localScale();
    defaultPosition = target->transform().localPosition();
    first = false;
  }
  SetInvisibleObjects(false);
  if (value) {
    // The starting pose is set before the object is activated, so the window does not appear at
    // full size first. With no tween type, the completion and its finish calls run inside this
    // call, before the activation.
    StartOpenTween(*target);
    if (!target->activeSelf()) target->SetActive(true);
    SetFillterFlag(true);
  } else {
    StartCloseTween(*target);
  }
}

void MessageWindow::StartOpenTween(engine::GameObject& target) {
  engine::Transform& t = target.transform();
  // The completion goes to this component's object, which is the window's unless the scene set
  // another window.
  auto options = [&](auto&&... pairs) {
    // The completion is sent by name, so the string must match an entry in Messages().
    return tween::Options::Make(pairs..., "time", tweenTime, "oncomplete", "OpenTweenComplete", "oncompletetarget",
                                static_cast<engine::Object*>(gameObject()));
  };
  if (openTweenType == TweenType::Scale) {
    t.SetLocalScale({0.1f, 0.1f, 0.1f});
    tween::Tween::ScaleTo(&target, options("scale", defaultScale, "easetype", tween::EaseType::easeOutBack));
  } else if (IsSlide(openTweenType)) {
    // Starts off to the side and moves back along one axis: with a resting x of 10, Slide_Right
    // starts at 490 and ends at 10. The other axis is already at rest.
    pos = defaultPosition + SlideOffset(openTweenType);
    t.SetLocalPosition(pos);
    const bool x = Horizontal(openTweenType);
    tween::Tween::MoveTo(&target, options(x ? "x" : "y", x ? defaultPosition.x : defaultPosition.y, "islocal", true,
                                          "easetype", tween::EaseType::easeOutBack));
  } else if (openTweenType == TweenType::OpenY) {
    // The height starts just above zero, since a zero scale would make the transform impossible to
    // invert.
    t.SetLocalScale({1, 0.00001f, 1});
    tween::Tween::ScaleTo(&target, options("y", 1.0f, "easetype", tween::EaseType::linear));
  } else {
    // No tween means no completion message, so the completion is called directly.
    OpenTweenComplete();
  }
}

void MessageWindow::StartCloseTween(engine::GameObject& target) {
  engine::Transform& t = target.transform();
  auto options = [&](auto&&... pairs) {
    return tween::Options::Make(pairs..., "time", tweenTime, "oncomplete", "CloseTweenComplete", "oncompletetarget",
                                static_cast<engine::Object*>(gameObject()));
  };
  if (closeTweenType == TweenType::Scale) {
    t.SetLocalScale(defaultScale);
    tween::Tween::ScaleTo(&target,
                          options("scale", engine::Vector3{0.1f, 0.1f, 0.1f}, "easetype", tween::EaseType::easeInBack));
  } else if (IsSlide(closeTweenType)) {
    // Starts from rest and leaves towards the side the type names: with a resting x of 10,
    // Slide_Left ends at -470.
    t.SetLocalPosition(defaultPosition);
    pos = defaultPosition + SlideOffset(closeTweenType);
    const bool x = Horizontal(closeTweenType);
    tween::Tween::MoveTo(
        &target, options(x ? "x" : "y", x ? pos.x : pos.y, "islocal", true, "easetype", tween::EaseType::easeInBack));
  } else if (closeTweenType == TweenType::OpenY) {
    tween::Tween::ScaleTo(&target, options("y", 0.00001f, "easetype", tween::EaseType::linear));
  } else {
    CloseTweenComplete();
  }
}

// The touch block is lifted before the finish calls run. The hidden objects return after them, and
// the automatic close starts counting only now, so the tween's time is not part of it.
void MessageWindow::OpenTweenComplete() {
  if (endMyFillter) endMyFillter->SetActive(false);
  RunFinishList(openFinishMethodList, finishMethodClearFlag);
  SetInvisibleObjects(true);
  autoCloseTimer = autoCloseTime;
  MainManager::DisplayFillter(false);
}

// The window is deactivated only here, after the closing tween has been seen and the finish calls
// have run.
void MessageWindow::CloseTweenComplete() {
  SetFillterFlag(false);
  if (endMyFillter) endMyFillter->SetActive(false);
  RunFinishList(closeFinishMethodList, finishMethodClearFlag);
  SetInvisibleObjects(false);
  if (engine::GameObject* target = Window()) target->SetActive(false);
  MainManager::DisplayFillter(false);
}

void MessageWindow::RunFinishList(std::vector<Quill::CallMethod>& list, bool clear) {
  // The calls run from a copy taken first: a call may open another window or add to this list,
  // and what it adds to a one-shot list stays for the next run.
  std::vector<Quill::CallMethod> calls = clear ? std::exchange(list, {}) : list;
  for (const Quill::CallMethod& call : calls) call.Call();
}

void MessageWindow::SetInvisibleObjects(bool visible) {
  for (const auto& object : tweenInvisibleObjects) {
    if (object) object->SetActive(visible);
  }
}

void MessageWindow::Update() {
  // A timer at zero is idle, which covers both a window without automatic closing and one whose
  // time has run out.
  if (autoCloseTimer <= 0) return;
  autoCloseTimer -= engine::Time::deltaTime();
  if (autoCloseTimer <= 0) {
    // Set back to zero before closing, so one countdown makes one close request.
    autoCloseTimer = 0;
    SetOpenFlag(false);
  }
}

std::string MessageWindow::text() const { return textMesh ? textMesh->text() : std::string(); }

void MessageWindow::SetText(std::string_view value) {
  if (textMesh) textMesh->SetText(value);
}

bool MessageWindow::fillterFlag() const { return fillter && fillter->activeSelf(); }

void MessageWindow::SetFillterFlag(bool value) {
  if (fillter && fillter->activeSelf() != value) fillter->SetActive(value);
}

bool MessageWindow::GetWindowActiveInHierarchy() const {
  // Falls back to the own object without storing it, as this method is const and cannot go through
  // Window().
  const engine::GameObject* target = window ? window.get() : gameObject();
  return target->activeInHierarchy();
}

const engine::MessageTable& MessageWindow::Messages() const {
  // The first two names are the ones the tweens send on completion; the rest let other objects
  // open and close the window by message.
  static const engine::MessageTable table({{"OpenTweenComplete", &MessageWindow::OpenTweenComplete},
                                           {"CloseTweenComplete", &MessageWindow::CloseTweenComplete},
                                           {"Open", &MessageWindow::Open},
                                           {"Close", &MessageWindow::Close}},
                                          Component::Messages());
  return table;
}
