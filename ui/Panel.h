#pragma once
// A panel groups the widgets below it: it fades them with its alpha, orders them by its depth
// and may clip them to a region of its own coordinates (the base region moved by the clip
// offset). Scroll views move a panel and shift its clip offset the other way, so the region
// stays put on screen while the content slides.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace ui {

enum class Clipping { None, SoftClip, ConstrainButDontClip };

struct ClipRegion {
  engine::Vector2 center;
  engine::Vector2 size;
  bool operator==(const ClipRegion&) const = default;
};

class Panel : public engine::Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = engine::math::Clamp01(a); }
  // Alpha times the alpha of every panel above.
  float finalAlpha() const;

  int depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }

  Clipping clipping = Clipping::None;
  ClipRegion baseClipRegion{{0, 0}, {300, 200}};
  engine::Vector2 clipOffset;
  engine::Vector2 clipSoftness{4, 4};
  int startingRenderQueue = 3000;

  bool hasClipping() const { return clipping == Clipping::SoftClip; }
  // The base region moved by the clip offset, in the panel's coordinates.
  ClipRegion finalClipRegion() const;
  // Whether a world point lies inside the clip region of this panel and of every clipping panel
  // above (always true without clipping).
  bool IsVisible(const engine::Vector3& worldPoint) const;

  // The panel above this one, if any.
  Panel* parentPanel() const;
  // The nearest panel at or above the object.
  static Panel* Find(const engine::GameObject* go);

 private:
  float alpha_ = 1;
  int depth_ = 0;
};

}  // namespace ui
