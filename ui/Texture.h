#pragma once
// A widget that draws a whole picture (rather than an atlas entry): the picture's name and pixel
// size, the part of it drawn (texture coordinates 0 … 1) and an optional material of its own.

#include <string>

#include "engine/media/Material.h"
#include "ui/Widget.h"

namespace ui {

class Texture : public Widget {
 public:
  const std::string& mainTexture() const { return mainTexture_; }
  // A picture and its pixel size; an empty name clears it.
  void SetMainTexture(std::string name, int pixelWidth, int pixelHeight);
  int textureWidth() const { return textureWidth_; }
  int textureHeight() const { return textureHeight_; }

  engine::Rect uvRect{0, 0, 1, 1};
  engine::MaterialRef material;

  // The picture's pixel size times the drawn part; nothing without a picture.
  void MakePixelPerfect() override;

 private:
  std::string mainTexture_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
};

}  // namespace ui
