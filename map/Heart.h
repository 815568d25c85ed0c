#pragma once
// The lives display of the map and cage scenes. HeartAnimeNum counts the hearts of a purchase
// still falling into the row; the header shows chancePoint - HeartAnimeNum as the lives count. It
// goes back to 0 whenever a scene with a lives display starts.

#include <cstdint>

#include "engine/Component.h"

class Heart : public engine::Component {
 public:
  static inline int32_t HeartAnimeNum = 0;
  // A life purchase asks the display to play its purchase animation.
  static inline bool BuyHeartAnimeFlag = false;

  void Start() override;

  static void ResetStatics() {
    HeartAnimeNum = 0;
    BuyHeartAnimeFlag = false;
  }
};
