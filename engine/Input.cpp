/*
 * Keeps input in two halves: what has been queued and what the current frame shows. The Queue
 * calls fill the first, BeginFrame moves it into the second, and the getters read the second, so
 * their answers hold still until the next BeginFrame or Reset. Screen shares the same state for
 * its size and sleep timeout, which change at once. No lock guards the state, so queueing,
 * BeginFrame and reads belong on one thread.
 */
#include "engine/Input.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace engine {
namespace {

struct InputState {
  std::vector<Touch> touches, queuedTouches;
  Vector2 mouse, queuedMouse;
  bool mouseHeld = false, mouseWasHeld = false, queuedMouseHeld = false;
  std::set<int> held, down, up, queuedDown, queuedUp;
  std::string text, queuedText;
  int width = 1080, height = 1920;
  int sleepTimeout = -2;
};

InputState& inputState() {
  static InputState state;
  return state;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(inputState().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Warning("GetTouch: index " + std::to_string(index) + " is out of range");
    return {};
  }
  return inputState().touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return inputState().touches; }
Vector3 Input::mousePosition() { return {inputState().mouse.x, inputState().mouse.y, 0}; }
bool Input::GetMouseButton(int button) { return button == 0 && inputState().mouseHeld; }
// True for the first frame of a press: held is true and was false. One frame later both are true,
// so this turns false while GetMouseButton stays true.
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && inputState().mouseHeld && !inputState().mouseWasHeld;
}
bool Input::GetMouseButtonUp(int button) { return button == 0 && !inputState().mouseHeld && inputState().mouseWasHeld; }
bool Input::GetKey(KeyCode key) { return inputState().held.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return inputState().down.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return inputState().up.count(static_cast<int>(key)) > 0; }
const std::string& Input::inputString() { return inputState().text; }

void Input::QueueTouches(std::vector<Touch> touches) { inputState().queuedTouches = std::move(touches); }
void Input::QueueMouse(Vector2 position, bool button0Held) {
  inputState().queuedMouse = position;
  inputState().queuedMouseHeld = button0Held;
}
void Input::QueueKeyDown(KeyCode key) { inputState().queuedDown.insert(static_cast<int>(key)); }
void Input::QueueKeyUp(KeyCode key) { inputState().queuedUp.insert(static_cast<int>(key)); }
void Input::QueueText(std::string_view text) { inputState().queuedText.append(text); }

void Input::BeginFrame() {
  InputState& st = inputState();
  st.touches = std::move(st.queuedTouches);
  st.queuedTouches.clear();
  // The pointer follows the primary touch, as on a phone.
  if (!st.touches.empty()) {
    // Overrides whatever QueueMouse queued. Without touches the last queued values stay, so a
    // resting mouse need not be queued again.
    st.queuedMouse = st.touches.front().position;
    const TouchPhase p = st.touches.front().phase;
    st.queuedMouseHeld = p != TouchPhase::Ended && p != TouchPhase::Canceled;
  }
  // Must run before mouseHeld is overwritten, or the press and release edges would be lost.
  st.mouseWasHeld = st.mouseHeld;
  st.mouse = st.queuedMouse;
  st.mouseHeld = st.queuedMouseHeld;
  st.down = std::move(st.queuedDown);
  st.up = std::move(st.queuedUp);
  st.queuedDown.clear();
  st.queuedUp.clear();
  st.text = std::move(st.queuedText);
  st.queuedText.clear();
  // Presses go in before releases come out, so a key tapped within one frame reads as down and up
  // but is not left held.
  for (int k : st.down) st.held.insert(k);
  for (int k : st.up) st.held.erase(k);
}

void Input::Reset() {
  // The size outlives a reset; queues, held keys and the sleep timeout return to their defaults.
  const int w = inputState().width, h = inputState().height;
  inputState() = InputState{};
  inputState().width = w;
  inputState().height = h;
}

int Screen::width() { return inputState().width; }
int Screen::height() { return inputState().height; }
void Screen::SetSize(int width, int height) {
  inputState().width = std::max(1, width);
  inputState().height = std::max(1, height);
}
float Screen::dpi() { return 320.0f; }
int Screen::sleepTimeout() { return inputState().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { inputState().sleepTimeout = value; }

}  // namespace engine
