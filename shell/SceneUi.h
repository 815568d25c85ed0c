#pragma once
// The pieces a scene builder makes its screen from: the UI root with its camera (one world unit
// per pixel of the 640 × 1136 phone screen, the origin at its centre), text labels by text-table
// key, and buttons that a tap on their rectangle clicks.

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

class SceneUi {
 public:
  static constexpr float kWidth = 640;
  static constexpr float kHeight = 1136;

  // A UI root with an orthographic camera and the UI camera that turns touches into clicks.
  static engine::GameObject* CreateRoot(const std::string& name = "UI Root", float depth = 0);
  // A label showing the text of `key` in the running-text slot (empty key: no text yet).
  static engine::GameObject* CreateLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                                         engine::Vector3 position);
  // A button of `size` pixels centred at `position`, with a caption by key (none when empty).
  static engine::GameObject* CreateButton(engine::GameObject* parent, const std::string& name, engine::Vector3 position,
                                          engine::Vector2 size, const std::string& captionKey = "");
  // Draws the button's picture at `depth` and its caption just above it.
  static void SetButtonDepth(engine::GameObject* button, int depth);
};
