/*
 * Runs one step of a small state machine per call, so the caller repeats it until it answers true.
 * The state is kept in the Hands object and moves from looking through opening and closing to
 * kHeaderStepDone. The taps on the gear and on the close button move it on only when TapObject
 * answers true; otherwise the same tap is tried again on the next call.
 */
#include "app/HeaderStep.h"

#include <string>

#include "engine/GameObject.h"
#include "shell/Header.h"
#include "shell/Setting.h"
#include "tween/Tween.h"

namespace app {

namespace {

constexpr int kLooking = 0;
constexpr int kOpening = 1;
constexpr int kClosing = 2;
// A window the map offers on arrival (the next stage's ready window) can hold the gear's tap; the
// look at the settings then gives way to the scene's own steps.
constexpr int kGiveUpFrames = 240;

constexpr const char* kGear = "UI Root/Header/SettingButton";
constexpr const char* kClose = "UI Root/Setting/Panel/CloseButton";

// Null when the object, its Setting component or the component's window is missing, which
// HeaderStep takes as nothing to look at.
const MessageWindow* SettingWindow() {
  const engine::GameObject* object = engine::GameObject::Find("UI Root/Setting");
  const Setting* setting = object != nullptr ? object->GetComponent<Setting>() : nullptr;
  return setting != nullptr ? setting->window.get() : nullptr;
}

bool WindowSettled(const MessageWindow& window) { return !tween::Tween::IsTweening(window.window.get()); }

std::string Text(const engine::Ref<ui::Label>& label) { return label ? label->text() : "-"; }

}  // namespace

bool HeaderStep(AutoPlayer::Hands& hands, bool lookAtSettings) {
  int& state = hands.state();
  if (state >= kHeaderStepDone) return true;
  const Header* header = Header::instance.get();
  const MessageWindow* window = SettingWindow();
  if (header == nullptr || window == nullptr) {
    state = kHeaderStepDone;  // a hub without the bar: nothing to look at
    return true;
  }
  if (state == kLooking) {
    if (hands.framesInScene() < 30) return false;
    hands.Report("header: lives " + Text(header->heartLabel) + " (" + Text(header->timerLabel) + "), diamonds " +
                 Text(header->diamondNum) + ", coins " + Text(header->coinNum) + ", hamsters " + Text(header->catNum));
    if (!lookAtSettings) {
      state = kHeaderStepDone;
      return true;
    }
    if (hands.TapObject(kGear)) state = kOpening;
  } else if (state == kOpening) {
    // The limit counts from the scene's start and not from the tap: with the gear tapped on frame
    // 30, a window still hidden on frame 241 ends the look.
    if (!window->GetWindowActiveInHierarchy() && hands.framesInScene() > kGiveUpFrames) {
      hands.Report("settings window did not open");
      state = kHeaderStepDone;
      return true;
    }
    if (!window->GetWindowActiveInHierarchy() || !WindowSettled(*window)) return false;
    hands.Report("settings window opened");
    if (hands.TapObject(kClose)) state = kClosing;
  } else if (state == kClosing) {
    if (window->GetWindowActiveInHierarchy()) return false;
    hands.Report("settings window closed");
    state = kHeaderStepDone;
  }
  return state >= kHeaderStepDone;
}

}  // namespace app
