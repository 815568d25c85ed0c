/*
 * Works out a widget's rectangle, alpha and touch order from its size, pivot, depth and nearest
 * panel. The geometry builds up in steps: the pivot fraction gives the local rectangle, the
 * transform turns it into world corners, and those give the world bounding box. Nothing is cached,
 * so a change of size, pivot or parent shows in the next call. The first widget to awake also
 * gives UICamera the function that ranks touched objects.
 */
#include "ui/Widget.h"

#include <algorithm>
#include <optional>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/Panel.h"
#include "ui/events/UICamera.h"

namespace ui {
namespace {

// The UI camera asks each hit object for its drawing order: its own widget's, else the highest
// of the widgets below it, else (a bare touch area, such as a list's drag area) its panel's.
void EnsureDepthResolver() {
  static bool installed = false;
  // Registered once for the life of the process. A world reset also empties UICamera's event
  // state, resolver included, so the flag has to fall with it or the next Awake would install
  // nothing.
  static const bool resetRegistered = [] {
    engine::World::AddStaticReset([] { installed = false; });
    return true;
  }();
  (void)resetRegistered;
  if (installed) return;
  installed = true;
  UICamera::SetDepthResolver([](const engine::GameObject& go) -> std::optional<int> {
    // A widget on the hit object itself decides alone, even when a child widget ranks higher.
    if (const Widget* w = go.GetComponent<Widget>()) return w->raycastDepth();
    std::optional<int> best;
    for (const Widget* w : go.GetComponentsInChildren<Widget>()) {
      if (!best || w->raycastDepth() > *best) best = w->raycastDepth();
    }
    if (!best) {
      if (const Panel* p = Panel::Find(&go)) best = Widget::PanelRaycastDepth(*p);
    }
    // Stays empty without a widget or a panel, and such a hit cannot displace one already chosen
    // in Raycast.
    return best;
  });
}

}  // namespace

engine::Vector2 PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0, 1};
    case Pivot::Top: return {0.5f, 1};
    case Pivot::TopRight: return {1, 1};
    case Pivot::Left: return {0, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1, 0.5f};
    case Pivot::BottomLeft: return {0, 0};
    case Pivot::Bottom: return {0.5f, 0};
    case Pivot::BottomRight: return {1, 0};
  }
  return {0.5f, 0.5f};
}

void Widget::Awake() { EnsureDepthResolver(); }

float Widget::finalAlpha() const {
  const Panel* p = panel();
  // A widget outside any panel shows its own alpha unchanged.
  return color_.a * (p != nullptr ? p->finalAlpha() : 1.0f);
}

int Widget::raycastDepth() const {
  const Panel* p = panel();
  // The widget's share stays below half of a panel step of 100000, so no widget depth can lift it
  // past a widget of a higher panel.
  return (p != nullptr ? PanelRaycastDepth(*p) : 0) + std::clamp(depth_, -49999, 49999);
}

// Panel depth 2 gives 200000, and a widget at depth -3 in it ranks at 199997. The largest key,
// 2000000000 + 49999, still fits 32 bits.
int Widget::PanelRaycastDepth(const Panel& panel) {
  // Panel depth ranks first; both are clamped so the key fits an int.
  return std::clamp(panel.depth(), -20000, 20000) * 100000;
}

// Negative sizes become 0, so the rectangle's right and top never fall below its left and bottom.
void Widget::SetDimensions(int w, int h) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
}

// A 100 by 40 widget with a top-left pivot (0, 1) spans x 0 to 100 and y -40 to 0.
DrawingRect Widget::drawingDimensions() const {
  const engine::Vector2 po = PivotOffset(pivot_);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  const float left = -po.x * w;
  const float bottom = -po.y * h;
  return {left, bottom, left + w, bottom + h};
}

std::array<engine::Vector3, 4> Widget::worldCorners() const {
  const DrawingRect r = drawingDimensions();
  const engine::Transform& tr = transform();
  return {tr.TransformPoint({r.left, r.bottom, 0}), tr.TransformPoint({r.left, r.top, 0}),
          tr.TransformPoint({r.right, r.top, 0}), tr.TransformPoint({r.right, r.bottom, 0})};
}

// Goes through all four corners because a rotated or mirrored widget may have its smallest x or y
// at any of them.
engine::Rect Widget::worldRect() const {
  const auto corners = worldCorners();
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Panel* Widget::panel() const { return Panel::Find(gameObject()); }

}  // namespace ui
