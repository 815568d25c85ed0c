#pragma once
// Base of the drawn UI pieces (labels, sprites, textures): a colour with alpha, a drawing depth,
// a size in pixels and a pivot. The widget's rectangle lies around its object's position as the
// pivot says (top-left: the object sits at the rectangle's top-left corner). The UI camera
// orders overlapping widgets by their panel's depth, then their own.

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

class Panel;

enum class Pivot : int32_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the rectangle: (0, 0) bottom-left … (1, 1) top-right.
engine::Vector2 PivotOffset(Pivot pivot);

// A rectangle in a widget's own coordinates.
struct DrawingRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  engine::Vector2 size() const { return {right - left, top - bottom}; }
  engine::Vector2 center() const { return {(left + right) * 0.5f, (bottom + top) * 0.5f}; }
  bool operator==(const DrawingRect&) const = default;
};

class Widget : public engine::Component {
 public:
  const engine::Color& color() const { return color_; }
  void SetColor(const engine::Color& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // Alpha times the alpha of every panel above.
  float finalAlpha() const;

  int depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }
  // The order the UI camera compares: panel depth first, then widget depth.
  int raycastDepth() const;
  // The part of that order a panel gives its widgets (and the bare touch areas below it).
  static int PanelRaycastDepth(const Panel& panel);

  int width() const { return width_; }
  int height() const { return height_; }
  virtual void SetDimensions(int w, int h);
  void SetWidth(int w) { SetDimensions(w, height_); }
  void SetHeight(int h) { SetDimensions(width_, h); }
  engine::Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  Pivot pivot() const { return pivot_; }
  void SetPivot(Pivot p) { pivot_ = p; }

  // The rectangle in the widget's coordinates, and its corners in world coordinates
  // (bottom-left, top-left, top-right, bottom-right).
  DrawingRect drawingDimensions() const;
  std::array<engine::Vector3, 4> worldCorners() const;
  // The world corners' bounding rectangle in x and y.
  engine::Rect worldRect() const;

  // The nearest panel at or above this object.
  Panel* panel() const;

  // Takes the picture's own pixel size, where the widget knows one.
  virtual void MakePixelPerfect() {}

  void Awake() override;

 private:
  engine::Color color_ = engine::Color::white();
  int depth_ = 0;
  int width_ = 100;
  int height_ = 100;
  Pivot pivot_ = Pivot::Center;
};

}  // namespace ui
