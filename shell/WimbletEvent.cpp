/*
 * Exposes five parameterless actions as messages, so a scene event can trigger them by name. The
 * show and hide actions check the object's own active flag first and do nothing when it already
 * matches; the tween actions do nothing without a tweener.
 */
#include "shell/WimbletEvent.h"

#include "engine/GameObject.h"

// Flips the object's own flag, whatever its parents' state.
void WimbletEvent::ActiveSwitch() { gameObject()->SetActive(!gameObject()->activeSelf()); }

void WimbletEvent::ActiveTrue() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void WimbletEvent::ActiveFalse() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void WimbletEvent::TweenPlayForward() {
  if (tweener) tweener->PlayForward();
}

void WimbletEvent::TweenPlayReverse() {
  if (tweener) tweener->PlayReverse();
}

const engine::MessageTable& WimbletEvent::Messages() const {
  static const engine::MessageTable table({{"ActiveSwitch", &WimbletEvent::ActiveSwitch},
                                           {"ActiveTrue", &WimbletEvent::ActiveTrue},
                                           {"ActiveFalse", &WimbletEvent::ActiveFalse},
                                           {"TweenPlayForward", &WimbletEvent::TweenPlayForward},
                                           {"TweenPlayReverse", &WimbletEvent::TweenPlayReverse}},
                                          Component::Messages());
  return table;
}
