/*
 * Keeps a picture's name and pixel size together, and sizes the widget to the part of the picture
 * that is drawn.
 */
#include "ui/Texture.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Texture::SetMainTexture(std::string name, int pixelWidth, int pixelHeight) {
  mainTexture_ = std::move(name);
  const bool none = mainTexture_.empty();
  // An empty name forces the size to 0 whatever was passed, and negative sizes count as 0.
  textureWidth_ = none ? 0 : std::max(0, pixelWidth);
  textureHeight_ = none ? 0 : std::max(0, pixelHeight);
}

void Texture::MakePixelPerfect() {
  if (mainTexture_.empty()) return;
  // A mirrored uvRect has a negative extent, so its absolute value counts: 256 pixels times -0.5
  // gives 128.
  SetDimensions(static_cast<int>(std::lround(static_cast<float>(textureWidth_) * std::fabs(uvRect.width))),
                static_cast<int>(std::lround(static_cast<float>(textureHeight_) * std::fabs(uvRect.height))));
}

}  // namespace ui
