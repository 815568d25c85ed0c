#pragma once
// A phone screen for UI tests: a UI root with an orthographic camera and the UI camera at one
// world unit per pixel, so screen (x, y) is world (x − width / 2, y − height / 2), and scripted
// touches that step the frames a finger takes.

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace testsupport {

class UiScreen {
 public:
  explicit UiScreen(int width = 480, int height = 800);

  engine::GameObject* root() const { return root_; }
  // The world point under a screen point.
  engine::Vector3 World(float x, float y) const;

  // A finger down on one frame and up on the next.
  static void Tap(engine::Vector2 screen);
  // A finger pressed at `from`, moved to `to` over `frames` frames, and lifted.
  static void Drag(engine::Vector2 from, engine::Vector2 to, int frames);

 private:
  engine::GameObject* root_;
  int width_, height_;
};

}  // namespace testsupport
