/*
 * Runs the popup as a small state machine on two flags: openFlag holds the last accepted request
 * and tweenFinish is false while a tween runs. Open and Close start a tween that calls the
 * matching finish method by name through Messages, and that method notifies the listeners and lets
 * the next request in.
 */
#include "shell/Window.h"

#include "tween/Tween.h"

void Window::Init() {
  gameObject()->SetActive(true);
  // Height 0 folds the window while its object stays active.
  transform().SetLocalScale({1, 0, 1});
  SetInvisibleObjects(false);
}

void Window::Open() {
  // A second Open while open is ignored too.
  if (openFlag || !tweenFinish) return;
  openFlag = true;
  tweenFinish = false;
  transform().SetLocalScale({1, 0.00001f, 1});
  tween::Tween::ScaleTo(gameObject(),
                        tween::Options::Make("y", 1.0f, "time", openCloseTime, "islocal", true, "easetype",
                                             tween::EaseType::linear, "oncomplete", "OpenTweenFinish"));
}

void Window::OpenTweenFinish() {
  SetInvisibleObjects(true);
  if (openFinish) openFinish();
  for (const SendGameObject& entry : sendGameObjects) {
    if (entry.gameObject && !entry.openCompleteSendMethod.empty())
      entry.gameObject->SendMessage(entry.openCompleteSendMethod);
  }
  // Set last, so a Close called from openFinish is still ignored.
  tweenFinish = true;
}

void Window::Close() {
  if (!openFlag || !tweenFinish) return;
  openFlag = false;
  tweenFinish = false;
  tween::Tween::ScaleTo(gameObject(),
                        tween::Options::Make("y", 0.00001f, "time", openCloseTime, "islocal", true, "easetype",
                                             tween::EaseType::linear, "oncomplete", "CloseTweenFinish"));
  // The listed objects vanish as the folding starts, whereas opening shows them only once the
  // window is fully unfolded.
  SetInvisibleObjects(false);
}

void Window::CloseTweenFinish() {
  SetInvisibleObjects(false);
  for (const SendGameObject& entry : sendGameObjects) {
    if (entry.gameObject && !entry.closeCompleteSendMethod.empty())
      entry.gameObject->SendMessage(entry.closeCompleteSendMethod);
  }
  tweenFinish = true;
}

void Window::SetInvisibleObjects(bool visible) {
  for (const auto& object : tweenInvisibleObjects) {
    if (object) object->SetActive(visible);
  }
}

const engine::MessageTable& Window::Messages() const {
  static const engine::MessageTable table({{"Open", &Window::Open},
                                           {"Close", &Window::Close},
                                           {"OpenTweenFinish", &Window::OpenTweenFinish},
                                           {"CloseTweenFinish", &Window::CloseTweenFinish}},
                                          Component::Messages());
  return table;
}
