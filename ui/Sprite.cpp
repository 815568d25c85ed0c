/*
 * Resizes a sprite through SetDimensions to the entry its atlas lookup returns.
 */
#include "ui/Sprite.h"

namespace ui {

void Sprite::MakePixelPerfect() {
  if (const auto data = GetAtlasSprite()) SetDimensions(data->width, data->height);
}

}  // namespace ui
