#pragma once
// The atlases of the hamster pictures, eight kinds to an atlas, and the other atlases that item
// and reward icons use. The app manager holds one for the whole run; the hamster actor, the item
// catalogue's icons, the reward icons and the stage icons ask it which atlas holds a picture.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Atlas.h"
#include "ui/Sprite.h"

class CatAtlasList : public engine::Component {
 public:
  static constexpr int32_t AtlasInCatNum = 8;

  // ---- scene settings
  std::vector<ui::Atlas> catAtlasList;
  ui::Atlas shopAtlas;
  ui::Atlas itemAtlas;
  ui::Atlas animetionAtlas;
  ui::Atlas collectionAtlas;
  engine::Ref<ui::Sprite> normalSprite;  // its atlas is the common one (frames, coins, diamonds)

  // The atlas of hamster kind catNo: kind 10 is on the last atlas, the others eight to an atlas
  // from kind 1; a kind outside the list falls back to the first atlas. None without atlases.
  std::optional<ui::Atlas> GetAtlas(int32_t catNo) const;

  // The app manager's list (on the manager's object), or null without a manager or list.
  static CatAtlasList* OfMainManager();
};
