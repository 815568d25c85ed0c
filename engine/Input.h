#pragma once
// Touches, the mouse, keys and the screen, as the game reads them each frame. The runner or a
// test queues what the next frame will see; the world applies it at the start of the frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class KeyCode : int {
  // clang-format off
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
  Menu = 319, Mouse0 = 323, Mouse1 = 324, Mouse2 = 325,
  // clang-format on
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);  // a default touch (with a warning) when out of range
  static const std::vector<Touch>& touches();
  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The characters the keyboard typed this frame (UTF-8; a word an input method composed comes
  // whole), for the focused input field to take.
  static const std::string& inputString();

  // What the next frame sees.
  static void QueueTouches(std::vector<Touch> touches);
  static void QueueMouse(Vector2 position, bool button0Held);
  static void QueueKeyDown(KeyCode key);  // down this frame, then held until released
  static void QueueKeyUp(KeyCode key);
  static void QueueText(std::string_view text);  // typed on the next frame, after what is queued

  static void BeginFrame();
  static void Reset();
};

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static float dpi();
  static int sleepTimeout();
  static void SetSleepTimeout(int value);  // -1: never sleep
};

}  // namespace engine
