#pragma once
// The wheel game's modes and round records: each mode (Easy, Normal, Hard) takes its price row and
// prize rows from the shared prize table (gacca_id 101 to 103) and its round records from
// LoadSuccess. The game is switched off: DispFlag is false and nothing in the game turns it on.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "minigames/GachaTest.h"
#include "shops/BuyDiamondButton.h"

class WheelGame {
 public:
  enum class GameMode : int32_t { Easy = 0, Normal = 1, Hard = 2 };

  // One round record.
  struct WebData {
    int32_t id = 0;
    int32_t category = 0;  // the mode + 1
    int32_t state01 = 0;
    int32_t state02 = 0;
    int32_t state03 = 0;
    std::string data;  // up to 13 numbers joined by "_"
    std::string time;  // the speed schedule: steps joined by "_", each "speed&time&plusSpeed"
  };
  struct WebDataList {
    std::optional<std::vector<WebData>> wheel_game_list = std::vector<WebData>{};
  };
  // One mode.
  struct GameInformation {
    GameInformation() {}
    std::vector<WebData> wheel_game_list;
    std::vector<GachaTest::RouletteList> roulette_list;
    int32_t price = -1;
    BuyDiamondButton::CurrencyType currency = BuyDiamondButton::CurrencyType::Coin;
  };

  static constexpr int32_t ModeCount = 3;

  static inline bool DispFlag = false;
  static inline bool WheelGameFlag = false;
  static inline bool PriceFlag = false;
  static inline bool WindowOpenFlag = false;
  static inline std::optional<WebDataList> GameData;
  static inline std::array<GameInformation, ModeCount> GameInformationList{};

  // Builds the three modes from a prize table (only while the game is switched on).
  static void LoadGameInformarionPrizeAndPrize(const std::vector<GachaTest::RouletteList>& list);
  // Takes round records; an empty or missing list counts as none.
  static void LoadSuccess(const std::optional<WebDataList>& list);
  static void LoadFailure() { WheelGameFlag = false; }
  static void Load() { LoadFailure(); }
  // The mode exists, has a price, at least one prize row and at least one round record.
  static bool CheckInformation(int32_t gameMode);

  static void ResetStatics();
};

HAMSTER_RECORD(WheelGame::WebData, id, category, state01, state02, state03, data, time)
HAMSTER_RECORD(WheelGame::WebDataList, wheel_game_list)
