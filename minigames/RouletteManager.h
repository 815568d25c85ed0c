#pragma once
// The bonus roulette. This part carries what other screens and the daily login bonus share with
// it for the whole run: the day's board rows, the equal-width switch, the spins waiting, the wait
// to the next spin and the board's view.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/json/Record.h"

class RouletteManager : public engine::Component {
 public:
  // One row of a board as the login-bonus reply carries it.
  struct RouletteList {
    int32_t id = 0;
    int32_t r_id = 0;  // board: 1 the daily spin, 2 after a tweet, 3 after a rewarded video
    std::string name;
    int32_t weight = 0;  // share in percent
    int32_t e_cat = 0;   // prize category (BuyDiamondWindow::Category)
    int32_t e_id = 0;
    int32_t e_vol = 0;
  };

  static constexpr const char* RouletteBonusCountKey = "RouletteBonusCountKey";
  static constexpr const char* RouletteTimerKey = "RouletteTimerKey";

  // The day's board rows, replaced as a whole by the login bonus.
  static inline std::vector<RouletteList> roulette_list;
  // Every segment drawn with the same width.
  static inline bool DispPercentageEqualFlag = true;
  // Seconds until the next bonus roulette; 0 or less: a spin may be taken.
  static inline float RouletteTimer = 0;
  // The tilted view is shown.
  static inline bool board3DFlag = true;

  // Bonus-roulette spins waiting: the stored integer "RouletteBonusCountKey" (default 0). It may
  // go below 0; every test treats 0 and below as no spin.
  static int32_t RouletteBonusCount();
  static void SetRouletteBonusCount(int32_t value);

  static void ResetStatics();
};

HAMSTER_RECORD(RouletteManager::RouletteList, id, r_id, name, weight, e_cat, e_id, e_vol)
