#pragma once
// The generated figures sprites are drawn as: rounded tiles, frames, buttons, gauges, blocks
// with a mark per kind, hamsters, hearts, stars, coins, diamonds and discs, each shaded with
// soft edges from distance fields, in the sprite look's colour.

#include "render/Canvas.h"
#include "render/SpriteLook.h"

namespace render {

// The figure's colour (alpha: its coverage) at (x, y), pixels from the bottom-left corner of a
// figure w × h pixels large on the screen; alpha 0 outside it.
Rgba ShadeFigure(const SpriteLook& look, float x, float y, float w, float h);

// Farther than this from its left and right edges a row of the figure is one colour, the colour
// of its middle; a negative inset means the figure changes everywhere along a row.
float FigureFlatInset(const SpriteLook& look, float w, float h);

}  // namespace render
