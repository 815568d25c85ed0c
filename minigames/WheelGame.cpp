#include "minigames/WheelGame.h"

namespace {

WheelGame::GameInformation* Mode(int32_t index) {
  if (index < 0 || index >= WheelGame::ModeCount) return nullptr;
  return &WheelGame::GameInformationList[static_cast<size_t>(index)];
}

}  // namespace

void WheelGame::LoadGameInformarionPrizeAndPrize(const std::vector<GachaTest::RouletteList>& list) {
  if (!DispFlag) return;
  for (GameInformation& mode : GameInformationList) {
    mode.price = -1;
    mode.roulette_list.clear();
  }
  for (const GachaTest::RouletteList& row : list) {
    GameInformation* mode = Mode(row.gacca_id - 101);
    if (mode == nullptr) continue;
    if (row.piece_id == 0) {
      mode->price = row.weight;
      mode->currency = row.e_cat == 1 ? BuyDiamondButton::CurrencyType::Coin : BuyDiamondButton::CurrencyType::Diamond;
    } else {
      mode->roulette_list.push_back(row);
    }
  }
  PriceFlag = true;
  for (const GameInformation& mode : GameInformationList) {
    if (mode.price < 0 || mode.roulette_list.empty()) PriceFlag = false;
  }
}

void WheelGame::LoadSuccess(const std::optional<WebDataList>& list) {
  GameData = list;
  if (!list || !list->wheel_game_list || list->wheel_game_list->empty()) {
    LoadFailure();
    return;
  }
  for (GameInformation& mode : GameInformationList) mode.wheel_game_list.clear();
  for (const WebData& record : *list->wheel_game_list) {
    if (GameInformation* mode = Mode(record.category - 1)) mode->wheel_game_list.push_back(record);
  }
  WheelGameFlag = true;
}

bool WheelGame::CheckInformation(int32_t gameMode) {
  const GameInformation* mode = Mode(gameMode);
  return mode != nullptr && mode->price >= 0 && !mode->roulette_list.empty() && !mode->wheel_game_list.empty();
}

void WheelGame::ResetStatics() {
  DispFlag = false;
  WheelGameFlag = false;
  PriceFlag = false;
  WindowOpenFlag = false;
  GameData.reset();
  GameInformationList = {};
}
