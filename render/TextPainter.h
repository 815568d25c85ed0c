#pragma once
// Paints a label's printed lines (its processed text: marks removed, lines broken as the label
// breaks them) into its screen rectangle in the screen font, aligned as its pivot says (left,
// centre or right; top, middle or bottom), at its font size times its on-screen scale. A label
// that shrinks its content and is too small for its text is printed smaller to fit. Light text
// gets a soft shadow so it reads on light pictures.

#include <array>
#include <string_view>

#include "engine/Math.h"
#include "render/Canvas.h"
#include "render/Font.h"
#include "ui/Label.h"

namespace render {

// corners: bottom-left, top-left, top-right, bottom-right of the label, in canvas pixels.
void PaintLabel(Canvas& canvas, Font& font, const ui::Label& label, const std::array<engine::Vector2, 4>& corners,
                const PixelRect& clip, float alpha);

// One line of text centred in a quad, its glyphs nine tenths of the quad's height (a picture of
// a number or a word, drawn as the text it shows).
void PaintCaption(Canvas& canvas, Font& font, std::string_view text, const std::array<engine::Vector2, 4>& corners,
                  const PixelRect& clip, Rgba colour);

// The width in pixels the face gives one printed line at a size, with extra spacing between
// characters.
float LineWidth(Font& font, std::string_view line, int pixels, float spacing);

}  // namespace render
