/*
 * Works out the colour of one point of a figure from signed distances: a shape function gives the
 * distance to an outline, negative inside, Inside turns it into coverage, and Paint::Over stacks
 * the layers from back to front. ShadeFigure picks the shapes for a look and turns the result into
 * bytes, while FigureFlatInset tells the rasteriser which part of a row it may shade once. Shapes
 * are measured from the figure's centre with y upwards.
 */
#include "render/Figures.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

struct Vec {
  float x, y;
};

struct Paint {
  float r = 0, g = 0, b = 0, a = 0;
  // Lays a colour over what is painted, with the given coverage (0 … 1).
  void Over(const Paint& c, float coverage) {
    const float ca = c.a * std::clamp(coverage, 0.0f, 1.0f);
    if (ca <= 0) return;
    // Colours are not premultiplied, so the weighted sums are divided by the new alpha: white at
    // 0.5 over opaque black gives 0.5 / 1 = 0.5. The return above keeps this divisor above zero.
    const float out = ca + a * (1 - ca);
    r = (c.r * ca + r * a * (1 - ca)) / out;
    g = (c.g * ca + g * a * (1 - ca)) / out;
    b = (c.b * ca + b * a * (1 - ca)) / out;
    a = out;
  }
};

Paint FromRgba(Rgba c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
Paint Shaded(const Paint& c, float f) {
  return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}
// The result keeps c's alpha, so mixing in kWhite lightens a translucent colour without making it
// more solid.
Paint Mixed(const Paint& c, const Paint& d, float t) {
  return {c.r + (d.r - c.r) * t, c.g + (d.g - c.g) * t, c.b + (d.b - c.b) * t, c.a};
}
constexpr Paint kWhite{1, 1, 1, 1};
constexpr Paint kInk{0.16f, 0.12f, 0.12f, 1};
constexpr Paint kPink{0.96f, 0.6f, 0.66f, 1};

// Coverage of a pixel at signed distance d (pixels, negative inside).
float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float Length(Vec p) { return std::sqrt(p.x * p.x + p.y * p.y); }

float RoundBox(Vec p, Vec half, float r) {
  // Measures from the box shrunk by the corner radius, then takes the radius off again, which
  // rounds the corners. With half 10 by 10 and r = 2, the point (13, 0) gives qx = 5 and qy = -8,
  // so the distance is 5 - 2 = 3.
  const float qx = std::fabs(p.x) - half.x + r, qy = std::fabs(p.y) - half.y + r;
  return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(Vec p, Vec c, float r) { return Length({p.x - c.x, p.y - c.y}) - r; }

// An ellipse's distance, close enough near its edge for soft edges.
float Ellipse(Vec p, Vec c, Vec radii) {
  // Scales the ellipse to a unit circle and back by the smaller radius. Along the longer axis this
  // reads short: with radii 10 and 5, the point (12, 0) gives 0.2 * 5 = 1 rather than 2.
  const float dx = (p.x - c.x) / radii.x, dy = (p.y - c.y) / radii.y;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(radii.x, radii.y);
}

float Star(Vec p, float r, float rf) {
  // k1 and k2 are unit normals of mirror lines. Reflecting across them folds all five arms onto
  // the upright one, so one edge is enough to measure.
  const Vec k1{0.809016994f, -0.587785252f}, k2{-k1.x, k1.y};
  p.x = std::fabs(p.x);
  float d1 = std::max(k1.x * p.x + k1.y * p.y, 0.0f);
  p = {p.x - 2 * d1 * k1.x, p.y - 2 * d1 * k1.y};
  float d2 = std::max(k2.x * p.x + k2.y * p.y, 0.0f);
  p = {p.x - 2 * d2 * k2.x, p.y - 2 * d2 * k2.y};
  p.x = std::fabs(p.x);
  p.y -= r;
  // The edge runs from the tip at height r to the inner corner, whose radius is rf times r; the
  // sign of the cross product tells which side the point is on.
  const Vec ba{rf * -k1.y - 0, rf * k1.x - 1};
  const float h = std::clamp((p.x * ba.x + p.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, r);
  const float side = p.y * ba.x - p.x * ba.y;
  return Length({p.x - ba.x * h, p.y - ba.y * h}) * (side < 0 ? -1.0f : 1.0f);
}

// A heart of unit height standing on (0, 0).
float Heart(Vec p) {
  p.x = std::fabs(p.x);
  auto dot2 = [](Vec v) { return v.x * v.x + v.y * v.y; };
  // Above this diagonal the outline is a circular lobe; below it the nearest part is the notch at
  // (0, 1) or the slanted side. The result is in heart units, so callers multiply it by their
  // scale to get pixels.
  if (p.y + p.x > 1.0f) return std::sqrt(dot2({p.x - 0.25f, p.y - 0.75f})) - std::sqrt(2.0f) / 4;
  const float m = 0.5f * std::max(p.x + p.y, 0.0f);
  return std::sqrt(std::min(dot2({p.x, p.y - 1}), dot2({p.x - m, p.y - m}))) * (p.x - p.y < 0 ? -1.0f : 1.0f);
}

float Rhombus(Vec p, Vec b) {
  p = {std::fabs(p.x), std::fabs(p.y)};
  // Symmetry leaves one edge to measure: h = -1 is the right-hand tip, h = 1 the top one, and
  // values between slide along the edge.
  const float h = std::clamp(((b.x - 2 * p.x) * b.x - (b.y - 2 * p.y) * b.y) / (b.x * b.x + b.y * b.y), -1.0f, 1.0f);
  const float d = Length({p.x - 0.5f * b.x * (1 - h), p.y - 0.5f * b.y * (1 + h)});
  const float side = p.x * b.y + p.y * b.x - b.x * b.y;
  return d * (side < 0 ? -1.0f : 1.0f);
}

float Triangle(Vec p, float r) {
  const float k = std::sqrt(3.0f);
  // r is half the side length. The shift puts the base on y = 0 and the fold below brings the
  // slanted side onto it, so the last steps measure a single segment.
  p.x = std::fabs(p.x) - r;
  p.y = p.y + r / k;
  if (p.x + k * p.y > 0) p = {(p.x - k * p.y) / 2, (-k * p.x - p.y) / 2};
  p.x -= std::clamp(p.x, -2 * r, 0.0f);
  return -Length(p) * (p.y < 0 ? -1.0f : 1.0f);
}

// A filled shape with a darker rim `rim` pixels wide.
void Rimmed(Paint& out, float d, const Paint& fill, float rim, float darker) {
  // The fill is the same shape shrunk by the rim: with a rim of 2, a point 1 pixel inside gets
  // only the dark colour, one 3 pixels inside the full fill.
  out.Over(Shaded(fill, darker), Inside(d));
  out.Over(fill, Inside(d + rim));
}

// A block's mark: a different white figure for each colour kind, stripes for the others.
void BlockMark(Paint& out, Vec p, float m, int kind) {
  const Paint mark{1, 1, 1, 0.6f};
  const float s = m * 0.2f;
  switch (kind) {
    case 1: out.Over(mark, Inside(Circle(p, {0, 0}, s))); break;
    case 2: out.Over(mark, Inside(Rhombus(p, {s, s * 1.25f}))); break;
    // The point is divided by the heart's size and the distance multiplied by it, so the soft edge
    // stays one pixel wide. Adding 0.45 lowers the heart, which stands on its origin, to about the
    // middle.
    case 3: out.Over(mark, Inside(Heart({p.x / (s * 2.2f), p.y / (s * 2.2f) + 0.45f}) * s * 2.2f)); break;
    case 4: out.Over(mark, Inside(Star(p, s * 1.3f, 0.5f))); break;
    case 5: out.Over(mark, Inside(Triangle({p.x, p.y + s * 0.2f}, s * 1.1f))); break;
    case 6: out.Over(mark, Inside(RoundBox(p, {s * 0.9f, s * 0.9f}, s * 0.2f))); break;
    default: {
      const float band = std::fmod(std::fabs(p.x + p.y + m), m * 0.25f);
      out.Over({0, 0, 0, 0.18f}, band < m * 0.12f ? 1.0f : 0.0f);
      out.Over(mark, Inside(Circle(p, {0, 0}, s * 0.5f)));
    }
  }
}

void Hamster(Paint& out, Vec p, float m, const Paint& coat) {
  const float u = m * 0.5f;
  const Paint ear = Shaded(coat, 0.85f);
  // Painted before the body, so that the body covers the lower part of the ears.
  for (float side : {-1.0f, 1.0f}) {
    out.Over(ear, Inside(Circle(p, {side * 0.55f * u, 0.5f * u}, 0.24f * u)));
    out.Over(kPink, Inside(Circle(p, {side * 0.55f * u, 0.5f * u}, 0.12f * u)));
  }
  const float body = Ellipse(p, {0, -0.1f * u}, {0.84f * u, 0.74f * u});
  out.Over(Shaded(coat, 0.75f), Inside(body));
  out.Over(coat, Inside(body + 1.5f));
  out.Over(Mixed(coat, kWhite, 0.7f), Inside(Ellipse(p, {0, -0.38f * u}, {0.5f * u, 0.36f * u})));
  for (float side : {-1.0f, 1.0f}) {
    out.Over(kInk, Inside(Circle(p, {side * 0.3f * u, 0.08f * u}, 0.09f * u)));
    // The glint is shifted the same way in both eyes instead of being mirrored, as if lit from one
    // side.
    out.Over(kWhite, Inside(Circle(p, {side * 0.3f * u + 0.03f * u, 0.11f * u}, 0.03f * u)));
    out.Over({kPink.r, kPink.g, kPink.b, 0.5f},
             Inside(Ellipse(p, {side * 0.52f * u, -0.12f * u}, {0.12f * u, 0.08f * u})));
  }
  out.Over(kPink, Inside(Ellipse(p, {0, -0.08f * u}, {0.07f * u, 0.05f * u})));
}

}  // namespace

// Each inset is the corner radius ShadeFigure uses plus room for the rim and its soft edge: a Tile
// has a 1.5 pixel rim and 3 to spare. If a radius or rim grows there, it must grow here too, or
// the middle colour is spread over the corners.
float FigureFlatInset(const SpriteLook& look, float w, float h) {
  const float m = std::min(w, h);
  switch (look.figure) {
    case Figure::Tile: return m * 0.18f + 3;
    case Figure::Plain: return 0;
    case Figure::Panel: return std::min(m * 0.08f, 18.0f) + 5;
    case Figure::Button: return std::min(m * 0.3f, h * 0.5f) + 4;
    case Figure::Bar: return h * 0.5f + 3;
    default: return -1;
  }
}

Rgba ShadeFigure(const SpriteLook& look, float x, float y, float w, float h) {
  const Paint base = FromRgba(look.colour);
  const Vec p{x - w * 0.5f, y - h * 0.5f};
  const Vec half{w * 0.5f, h * 0.5f};
  const float m = std::min(w, h);
  const float up = h > 0 ? y / h : 0;  // 0 at the bottom, 1 at the top
  Paint out;
  switch (look.figure) {
    case Figure::Tile: {
      Rimmed(out, RoundBox(p, half, m * 0.18f), Mixed(base, kWhite, 0.18f * up), 1.5f, 0.78f);
      break;
    }
    case Figure::Plain: out = base; break;
    case Figure::Digit: break;  // printed in the screen font, not shaded
    case Figure::Padlock: {
      // The absolute distance to a circle less half a thickness makes a ring 0.12 m wide; the max
      // below keeps only its part above 0.05 m, which forms the shackle.
      const float ring = std::fabs(Circle(p, {0, m * 0.1f}, m * 0.24f)) - m * 0.06f;
      out.Over({0.55f, 0.55f, 0.6f, 1}, Inside(std::max(ring, -(p.y - m * 0.05f))));
      Rimmed(out, RoundBox({p.x, p.y + m * 0.14f}, {m * 0.36f, m * 0.26f}, m * 0.07f), Mixed(base, kWhite, 0.2f * up),
             1.5f, 0.72f);
      out.Over(kInk, Inside(Circle(p, {0, -m * 0.1f}, m * 0.06f)));
      break;
    }
    case Figure::Panel: {
      Rimmed(out, RoundBox(p, half, std::min(m * 0.08f, 18.0f)), Mixed(base, kWhite, 0.1f * up), 3.0f, 0.8f);
      break;
    }
    case Figure::Button: {
      const float d = RoundBox(p, half, std::min(m * 0.3f, h * 0.5f));
      // The two tones meet in a hard step at half height. They vary only with y, as the flat run
      // along a row requires.
      Rimmed(out, d, up > 0.5f ? Mixed(base, kWhite, 0.28f) : Shaded(base, 0.94f), 2.5f, 0.68f);
      break;
    }
    case Figure::Bar: {
      Rimmed(out, RoundBox(p, half, h * 0.5f), Mixed(base, kWhite, 0.25f * up), 1.5f, 0.7f);
      break;
    }
    case Figure::Block: {
      const float d = RoundBox(p, {half.x * 0.92f, half.y * 0.92f}, m * 0.22f);
      Rimmed(out, d, Mixed(base, kWhite, 0.25f * up), 2.0f, 0.7f);
      // Multiplying by the block's own coverage keeps the shine from spilling past its outline.
      out.Over({1, 1, 1, 0.35f}, Inside(Ellipse(p, {-0.18f * m, 0.22f * m}, {0.2f * m, 0.1f * m})) * Inside(d));
      BlockMark(out, p, m, look.kind);
      break;
    }
    case Figure::Hamster: Hamster(out, p, m, base); break;
    case Figure::Heart: {
      const float s = m * 0.9f;
      // Adding 0.5 puts the heart's foot half its size below the centre: with m = 40, s is 36 and
      // p.y = -18 maps to 0.
      const float d = Heart({p.x / s, p.y / s + 0.5f}) * s;
      Rimmed(out, d, Mixed(base, kWhite, 0.15f * up), 1.5f, 0.75f);
      break;
    }
    case Figure::Star: Rimmed(out, Star({p.x, p.y + m * 0.04f}, m * 0.5f, 0.5f), base, 1.5f, 0.75f); break;
    case Figure::Coin: {
      Rimmed(out, Circle(p, {0, 0}, m * 0.47f), base, 2.0f, 0.72f);
      // One pixel on either side of the circle makes an engraved line two pixels wide.
      out.Over(Shaded(base, 0.82f), Inside(std::fabs(Circle(p, {0, 0}, m * 0.34f)) - 1.0f));
      out.Over(Mixed(base, kWhite, 0.4f), Inside(RoundBox({p.x, p.y}, {m * 0.05f, m * 0.18f}, m * 0.04f)));
      break;
    }
    case Figure::Diamond: {
      const float d = Rhombus(p, {m * 0.42f, m * 0.48f});
      Rimmed(out, d, p.x < 0 ? Mixed(base, kWhite, 0.35f) : base, 1.5f, 0.7f);
      break;
    }
    case Figure::Circle: Rimmed(out, Circle(p, {0, 0}, m * 0.47f), Mixed(base, kWhite, 0.2f * up), 1.5f, 0.75f); break;
  }
  // Adding a half rounds to the nearest byte, so 0.5 becomes 128.
  auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(out.r), byte(out.g), byte(out.b), byte(out.a * base.a)};
}

}  // namespace render
