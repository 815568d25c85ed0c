#pragma once
// One row of a ranking list: the player's name, place, date, value, stages with a result and
// country, with the country's flag.

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

class RankingIndex : public engine::Component {
 public:
  engine::Ref<ui::Label> playerName;
  engine::Ref<ui::Label> rank;
  engine::Ref<ui::Label> date;
  engine::Ref<ui::Label> point;
  engine::Ref<ui::Label> stage;
  engine::Ref<ui::Label> country;
  engine::Ref<ui::Sprite> countrySprite;

  // The flag sprite of a two-letter country code: the code in upper case (empty for none).
  static std::string FlagSprite(const std::string& countryCode);
};
