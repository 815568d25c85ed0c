#pragma once
// How a sprite looks on the stand-in screen: a figure and a colour chosen from its atlas and
// picture names alone, the same every run. Names that say what they show get a figure of it
// (number pictures as their digit, blocks by kind, padlocks, hamsters, hearts, stars, coins, diamonds, buttons, gauges, frames, the flat
// filters that dim the screen behind a window); any other
// picture is a rounded tile in a colour of its own name.

#include <cstdint>
#include <string_view>

#include "render/Canvas.h"

namespace render {

enum class Figure : int32_t {
  Tile,
  Plain,
  Panel,
  Button,
  Bar,
  Block,
  Hamster,
  Heart,
  Star,
  Coin,
  Diamond,
  Circle,
  Digit,
  Padlock
};

struct SpriteLook {
  Figure figure = Figure::Tile;
  Rgba colour;
  int kind = 0;  // a block's kind (the first number of "block_<kind>_<n>"), a digit's value, else 0
  bool operator==(const SpriteLook&) const = default;
};

// The look of an atlas picture; an empty picture name has none (nothing is drawn).
SpriteLook LookOfSprite(std::string_view atlas, std::string_view sprite);
// A stable colour for a name: its hue from the name, at the given saturation and value (0 … 1).
Rgba NameColour(std::string_view name, float saturation, float value);

}  // namespace render
