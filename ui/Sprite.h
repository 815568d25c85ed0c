#pragma once
// A picture from an atlas. Besides the widget's colour, size and pivot it has its atlas and
// picture name, a drawing type (filled sprites draw a fraction, for gauges and radial timers)
// and a mirror flip.

#include <optional>
#include <string>

#include "ui/Atlas.h"
#include "ui/Widget.h"

namespace ui {

enum class SpriteType { Simple, Sliced, Tiled, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class Flip { Nothing, Horizontally, Vertically, Both };

class Sprite : public Widget {
 public:
  const Atlas& atlas() const { return atlas_; }
  void SetAtlas(Atlas atlas) { atlas_ = std::move(atlas); }
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
  // The atlas entry of the picture, when both are known.
  std::optional<SpriteData> GetAtlasSprite() const { return atlas_.GetSprite(spriteName_); }

  SpriteType type = SpriteType::Simple;
  Flip flip = Flip::Nothing;
  FillDirection fillDirection = FillDirection::Radial360;
  bool invert = false;  // fill the other way round

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = engine::math::Clamp01(f); }

  // The picture's pixel size, when the atlas knows it; otherwise the size stays.
  void MakePixelPerfect() override;

 private:
  Atlas atlas_;
  std::string spriteName_;
  float fillAmount_ = 1;
};

}  // namespace ui
