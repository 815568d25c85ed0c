/*
 * Turns an atlas and picture name into a figure and a colour by searching the lowercased picture
 * name for known words, first match winning. Some figures have fixed colours; others hash the
 * joined atlas and picture name into a hue or a palette index. Nothing is stored between calls, so
 * the result depends on the two names alone.
 */
#include "render/SpriteLook.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace render {
namespace {

std::string LowerName(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool Has(const std::string& s, std::string_view word) { return s.find(word) != std::string::npos; }

// The number after a prefix ("block_12_3" → 12); 0 when none follows.
int NumberAfter(const std::string& s, std::string_view prefix) {
  // Only the first occurrence of the prefix counts. The limit is tested before each digit is
  // added, so the result stays at or below 999999 and cannot overflow: "1234567" gives 123456.
  const size_t at = s.find(prefix);
  if (at == std::string::npos) return 0;
  int n = 0;
  for (size_t i = at + prefix.size(); i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 100000;
       ++i) {
    n = n * 10 + (s[i] - '0');
  }
  return n;
}

// Hue is a fraction of a full turn, split into six sectors: c is the strongest channel, x the
// middle one, and m lifts all three to the wanted value. Hue 0.5 at full saturation and value
// gives hp 3 and x equal to c, so green and blue are full: cyan.
Rgba Hsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = std::fmod(h, 1.0f) * 6.0f;
  const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1) r = c, g = x;
  else if (hp < 2) r = x, g = c;
  else if (hp < 3) g = c, b = x;
  else if (hp < 4) g = x, b = c;
  else if (hp < 5) r = x, b = c;
  else r = c, b = x;
  const float m = v - c;
  auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(r + m), byte(g + m), byte(b + m), 255};
}

// FNV-1a over the bytes; the unsigned wraparound is part of it. Changing the constants would
// recolour the pictures whose colour comes from their name.
uint32_t NameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

// The five block colours of the board, in their kinds' order.
constexpr std::array<Rgba, 6> kBlockColours = {{{236, 72, 82, 255},
                                                {66, 135, 245, 255},
                                                {76, 190, 92, 255},
                                                {250, 204, 60, 255},
                                                {164, 98, 220, 255},
                                                {250, 142, 52, 255}}};

}  // namespace

// The remainder gives 3600 hue steps of a tenth of a degree, so the hue stays below 1.
Rgba NameColour(std::string_view name, float saturation, float value) {
  return Hsv(static_cast<float>(NameHash(name) % 3600u) / 3600.0f, saturation, value);
}

// The order of the tests decides names that hold several words, so moving a branch changes looks.
// "blocker" and "block_" both contain "lock" and must be tested before the padlock; "btn_back"
// becomes a button because buttons come before panels.
SpriteLook LookOfSprite(std::string_view atlas, std::string_view sprite) {
  SpriteLook look;
  if (sprite.empty()) {
    look.colour.a = 0;
    return look;
  }
  const std::string name = LowerName(sprite);
  const std::string sheet = LowerName(atlas);
  // Hashing the atlas together with the picture lets equal picture names in different atlases
  // differ in colour, while letter case makes no difference.
  const std::string full = sheet + "/" + name;
  // Exactly one digit may follow: "num_7" is a digit of kind 7, while "num_12" has six characters
  // and falls through to the later tests.
  if (name.size() == 5 && name.rfind("num_", 0) == 0 && std::isdigit(static_cast<unsigned char>(name[4]))) {
    look.figure = Figure::Digit;
    look.kind = name[4] - '0';
    look.colour = {255, 255, 255, 255};
  } else if (Has(name, "filter") || Has(name, "fade") || Has(name, "mask") || Has(name, "blocker")) {
    look.figure = Figure::Plain;
    look.colour = Has(name, "black") ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
  } else if (Has(name, "block_")) {
    look.figure = Figure::Block;
    look.kind = NumberAfter(name, "block_");
    // Kinds count from 1 and the palette from 0, so "block_3" takes entry 2. Kinds outside the
    // palette, including 0 when no number follows, keep their kind but take a muted colour from
    // the name.
    const bool colourBlock = look.kind >= 1 && look.kind <= static_cast<int>(kBlockColours.size());
    look.colour = colourBlock ? kBlockColours[static_cast<size_t>(look.kind - 1)] : NameColour(full, 0.35f, 0.7f);
  } else if (Has(name, "lock")) {
    look.figure = Figure::Padlock;
    look.colour = {214, 170, 64, 255};
  } else if (Has(name, "hamster") || name.rfind("ham_", 0) == 0 || (Has(sheet, "cat") && !Has(name, "tx"))) {
    look.figure = Figure::Hamster;
    // Hamster coats: sand, cream, grey and brown tones.
    constexpr std::array<Rgba, 4> kCoats = {
        {{232, 176, 112, 255}, {246, 222, 184, 255}, {190, 184, 180, 255}, {176, 122, 80, 255}}};
    look.colour = kCoats[NameHash(full) % kCoats.size()];
  } else if (Has(name, "heart") || Has(name, "life")) {
    look.figure = Figure::Heart;
    look.colour = {238, 70, 110, 255};
  } else if (Has(name, "star")) {
    look.figure = Figure::Star;
    look.colour = {255, 206, 48, 255};
  } else if (Has(name, "coin") || Has(name, "gold")) {
    look.figure = Figure::Coin;
    look.colour = {246, 190, 40, 255};
  } else if (Has(name, "diamond") || Has(name, "jewel") || Has(name, "gem")) {
    look.figure = Figure::Diamond;
    look.colour = {80, 208, 240, 255};
  } else if (Has(name, "btn") || Has(name, "button")) {
    look.figure = Figure::Button;
    look.colour = NameColour(full, 0.55f, 0.92f);
  } else if (Has(name, "gauge") || Has(name, "bar")) {
    look.figure = Figure::Bar;
    look.colour = NameColour(full, 0.6f, 0.9f);
  } else if (Has(name, "frame") || Has(name, "window") || Has(name, "bg") || Has(name, "back") || Has(name, "base") ||
             Has(name, "board") || Has(name, "panel") || Has(name, "plate")) {
    look.figure = Figure::Panel;
    look.colour = NameColour(full, 0.22f, 0.97f);
  } else if (Has(name, "icon") || Has(name, "ball") || Has(name, "circle") || Has(name, "dot")) {
    look.figure = Figure::Circle;
    look.colour = NameColour(full, 0.5f, 0.9f);
  } else {
    // The figure keeps its default, Tile.
    look.colour = NameColour(full, 0.45f, 0.9f);
  }
  return look;
}

}  // namespace render
