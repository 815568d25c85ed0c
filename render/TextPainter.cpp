/*
 * Lays out text in a screen rectangle and blends its glyphs onto the canvas. Both painters reduce
 * the four corners to an upright bounding box, derive a pixel size from it, measure with LineWidth
 * and then print line by line through PrintLine and BlitGlyph. Measuring and printing must advance
 * the pen by the same rule, or centred and right-aligned text shifts.
 */
#include "render/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace render {
namespace {

// The returned views point into the given text, which must outlive them. Empty text gives one
// empty line, and a trailing newline adds an empty last line.
std::vector<std::string_view> PrintedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

uint8_t ColourByte(float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The glyph's box is cut to the clip before the loops, so the clip must already lie within the
// canvas; both painters intersect it with the canvas bounds. Coverage is indexed from the uncut
// corner x0, y0, so a partly clipped glyph still shows the right part.
void BlitGlyph(Canvas& canvas, const Glyph& glyph, int penX, int baseline, Rgba colour, const PixelRect& clip) {
  const int x0 = penX + glyph.left, y0 = baseline + glyph.top;
  const PixelRect area = PixelRect{x0, y0, x0 + glyph.width, y0 + glyph.height}.Intersect(clip);
  for (int y = area.top; y < area.bottom; ++y) {
    const uint8_t* row = &glyph.coverage[static_cast<size_t>(y - y0) * static_cast<size_t>(glyph.width)];
    for (int x = area.left; x < area.right; ++x) {
      if (const uint8_t c = row[x - x0]) canvas.Blend(x, y, colour, c);
    }
  }
}

// One line from the pen position at a baseline; light text gets a soft shadow first.
void PrintLine(Canvas& canvas, Font& font, std::string_view line, float pen, int baseline, int pixels, float spacing,
               Rgba colour, bool shadowed, const PixelRect& bounds) {
  // The shadow has 45 percent of the text's alpha, 114 for opaque text, so it fades along with the
  // label.
  const Rgba shadow{0, 0, 0, static_cast<uint8_t>(colour.a * 45 / 100)};
  int count = 0;
  for (size_t pos = 0; pos < line.size();) {
    // Next moves pos past the character it reads; the loop has no other step.
    const char32_t c = engine::text::Utf8::Next(line, pos);
    const Glyph& glyph = font.GlyphFor(c, pixels);
    if (count++ > 0) pen += spacing;
    // Only the drawing position is rounded; the pen keeps its fraction so errors do not add up.
    // With advance 7 and spacing 0.4 the third glyph starts at 14.8 and lands on 15.
    const int penX = static_cast<int>(std::lround(pen));
    if (shadowed) BlitGlyph(canvas, glyph, penX + 1, baseline + 1, shadow, bounds);
    BlitGlyph(canvas, glyph, penX, baseline, colour, bounds);
    pen += glyph.advance;
  }
}

}  // namespace

// Spacing goes between characters only: three advances of 10 with spacing 2 give 34.
float LineWidth(Font& font, std::string_view line, int pixels, float spacing) {
  float width = 0;
  int count = 0;
  for (size_t pos = 0; pos < line.size();) {
    const char32_t c = engine::text::Utf8::Next(line, pos);
    width += font.GlyphFor(c, pixels).advance + (count++ > 0 ? spacing : 0.0f);
  }
  return width;
}

void PaintLabel(Canvas& canvas, Font& font, const ui::Label& label, const std::array<engine::Vector2, 4>& corners,
                const PixelRect& clip, float alpha) {
  // The height test also protects the division by the label's height below.
  if (!font.loaded() || label.text().empty() || label.height() <= 0 || label.width() <= 0) return;
  const std::string printed = label.processedText();
  if (printed.empty()) return;
  // A rotated label gets the box around its corners, and its text is printed upright in it.
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const auto& c : corners) {
    left = std::min(left, c.x), right = std::max(right, c.x);
    top = std::min(top, c.y), bottom = std::max(bottom, c.y);
  }
  // Screen pixels per label unit; a shrinking label too small for its text is printed smaller.
  float scale = (bottom - top) / static_cast<float>(label.height());
  const engine::Vector2 size = label.printedSize();
  // A label 40 units high on 80 pixels has scale 2. If its text needs 50 units, the scale becomes
  // 1.6 and a font size of 20 prints at 32 pixels instead of 40.
  if (label.overflow() == ui::Overflow::ShrinkContent && size.y > static_cast<float>(label.height())) {
    scale *= static_cast<float>(label.height()) / size.y;
  }
  const int pixels = static_cast<int>(std::lround(static_cast<float>(label.fontSize()) * scale));
  if (pixels < 2 || scale <= 0) return;

  // These views point into `printed`, which must stay alive until the last line is drawn.
  const std::vector<std::string_view> lines = PrintedLines(printed);
  const float lineHeight = static_cast<float>(label.fontSize()) * scale;
  const float gap = static_cast<float>(label.spacingY()) * scale;
  const float spacing = static_cast<float>(label.spacingX()) * scale;
  const float textHeight = lineHeight * static_cast<float>(lines.size()) + gap * static_cast<float>(lines.size() - 1);
  const engine::Vector2 pivot = ui::PivotOffset(label.pivot());  // (0, 0) bottom-left … (1, 1) top-right
  // The free height is shared out by the pivot, flipped because canvas y runs down. With 32 pixels
  // free, a top pivot starts at the top edge, a middle one 16 lower and a bottom one 32 lower.
  float lineTop = top + (bottom - top - textHeight) * (1 - pivot.y);

  const engine::Color& tint = label.color();
  // Opacity comes from the alpha argument; the tint's own alpha is not read here.
  const Rgba colour{ColourByte(tint.r), ColourByte(tint.g), ColourByte(tint.b), ColourByte(alpha)};
  // Weighted brightness decides the shadow: yellow scores 0.89 and gets one, pure red scores 0.3
  // and does not.
  const bool light = 0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b > 0.6f;
  const PixelRect bounds = clip.Intersect(canvas.bounds());
  const float ascent = font.Ascent(pixels);
  for (std::string_view line : lines) {
    const float width = LineWidth(font, line, pixels, spacing);
    const int baseline = static_cast<int>(std::lround(lineTop + ascent));
    PrintLine(canvas, font, line, left + (right - left - width) * pivot.x, baseline, pixels, spacing, colour, light,
              bounds);
    lineTop += lineHeight + gap;
  }
}

void PaintCaption(Canvas& canvas, Font& font, std::string_view text, const std::array<engine::Vector2, 4>& corners,
                  const PixelRect& clip, Rgba colour) {
  if (!font.loaded() || text.empty()) return;
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const auto& c : corners) {
    left = std::min(left, c.x), right = std::max(right, c.x);
    top = std::min(top, c.y), bottom = std::max(bottom, c.y);
  }
  // A quad 100 pixels high gives 90-pixel text, and the 10 left over are split evenly above and
  // below.
  const int pixels = static_cast<int>(std::lround((bottom - top) * 0.9f));
  if (pixels < 2) return;
  const float width = LineWidth(font, text, pixels, 0);
  const float lineTop = top + (bottom - top - static_cast<float>(pixels)) * 0.5f;
  const int baseline = static_cast<int>(std::lround(lineTop + font.Ascent(pixels)));
  // Captions get the shadow whatever their colour, and the text is not split at newlines.
  PrintLine(canvas, font, text, (left + right - width) * 0.5f, baseline, pixels, 0, colour, true,
            clip.Intersect(canvas.bounds()));
}

}  // namespace render
