#pragma once
// Draws what the screen shows now: every camera's widgets, cameras in their depth order and the
// widgets of each in the UI camera's order (panel depth, then widget depth, then creation), each
// clipped to its camera's viewport and its clipping panels, with its colour, final alpha,
// placement, rotation and scale. Sprites are drawn as their look's figure, textures as tiles of
// their picture's name, labels as their printed lines in the screen font.
//
// A widget belongs to the camera on its own object or an ancestor, or on a direct child of one
// (a camera placed beside the content it looks at); widgets under no camera are seen by the
// first camera without a UI camera (the world camera of a board or a cage). A camera that is off
// (disabled, or on an inactive object) shows nothing, and none shows a widget whose layer its
// culling mask leaves out. Drawing only reads
// the scene: a run draws the same game whether anything is drawn or not.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Camera.h"
#include "render/Canvas.h"
#include "render/FigureCache.h"
#include "render/Font.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Sprite.h"
#include "ui/Texture.h"
#include "ui/Widget.h"

namespace render {

// One widget as it will be painted: its screen corners (canvas pixels, y down: bottom-left,
// top-left, top-right, bottom-right of the widget) and the pixels it may touch.
struct DrawItem {
  const ui::Widget* widget = nullptr;
  std::array<engine::Vector2, 4> corners;
  PixelRect clip;
  float alpha = 1;
  int cameraOrder = 0;
  int depth = 0;
  size_t order = 0;
};

class SceneRenderer {
 public:
  explicit SceneRenderer(Font& font = Font::Default()) : font_(font) {}

  // Clears the canvas to the lowest camera's background and paints the active world onto it.
  void Draw(Canvas& canvas);
  // The widgets the screen shows now, in painting order (what Draw paints).
  std::vector<DrawItem> Collect(const Canvas& canvas);

 private:
  const engine::Camera* CameraOf(const engine::GameObject& object);
  PixelRect ClipOf(const ui::Panel* panel, const engine::Camera& camera, const Canvas& canvas);
  engine::Vector2 ToCanvas(const engine::Camera& camera, const engine::Vector3& world, const Canvas& canvas) const;
  void PaintSprite(Canvas& canvas, const DrawItem& item, const ui::Sprite& sprite);
  void PaintTexture(Canvas& canvas, const DrawItem& item, const ui::Texture& texture);

  Font& font_;
  FigureCache figures_;
  std::vector<engine::Camera*> cameras_;
  const engine::Camera* worldCamera_ = nullptr;
  std::unordered_map<const engine::GameObject*, const engine::Camera*> cameraOf_;
  std::unordered_map<const ui::Panel*, PixelRect> clipOf_;
};

}  // namespace render
