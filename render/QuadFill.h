#pragma once
// Paints a sprite's figure into a screen quad: any placement, rotation, scale or mirror, the
// figure's colour times the widget's tint and alpha, a mirror flip and the filled sprites'
// fractions (horizontal, vertical and radial gauges). The figure is rasterised at the quad's
// size once (kept in the cache) and each covered pixel takes its nearest figure pixel.

#include <array>

#include "engine/Math.h"
#include "render/Canvas.h"
#include "render/FigureCache.h"
#include "render/SpriteLook.h"
#include "ui/Sprite.h"

namespace render {

struct QuadStyle {
  SpriteLook look;
  engine::Color tint = engine::Color::white();  // alpha: the widget's final alpha
  ui::Flip flip = ui::Flip::Nothing;
  float fillAmount = 1;  // below 1 for a filled sprite
  ui::FillDirection fillDirection = ui::FillDirection::Horizontal;
  bool invert = false;
};

// corners: bottom-left, top-left, top-right, bottom-right of the figure, in canvas pixels.
void FillQuad(Canvas& canvas, const std::array<engine::Vector2, 4>& corners, const PixelRect& clip,
              const QuadStyle& style, FigureCache& figures);

// Whether the point (u, v), fractions of the figure from its bottom-left, is inside the filled
// part of a filled sprite.
bool InsideFill(float u, float v, float amount, ui::FillDirection direction, bool invert);

}  // namespace render
