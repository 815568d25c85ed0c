/*
 * Tints a sprite each frame from its own fill amount; Update guards the empty list, which ColorAt
 * cannot take.
 */
#include "shell/SpriteCollorChangeFill.h"

void SpriteCollorChangeFill::Update() {
  if (!changeSprite || changeColorList.empty()) return;
  changeSprite->SetColor(ColorAt(changeColorList, changeSprite->fillAmount()));
}

engine::Color SpriteCollorChangeFill::ColorAt(const std::vector<ChangeColorList>& stops, float fill) {
  if (fill <= stops.front().changenum) return stops.front().color;
  for (size_t i = 0; i + 1 < stops.size(); ++i) {
    const ChangeColorList& low = stops[i];
    const ChangeColorList& high = stops[i + 1];
    if (!(low.changenum < fill) || high.changenum < fill) continue;
    if (high.changenum == fill) return high.color;
    // The lower stop's share: for stops 0.2 and 0.6, a fill of 0.3 gives 0.3 / 0.4 = 0.75. The
    // test above rules out equal stops, so the divisor is never zero.
    const float share = (high.changenum - fill) / (high.changenum - low.changenum);
    return {high.color.r - (high.color.r - low.color.r) * share, high.color.g - (high.color.g - low.color.g) * share,
            high.color.b - (high.color.b - low.color.b) * share, high.color.a};
  }
  return stops.back().color;
}
