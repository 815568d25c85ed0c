/*
 * Holds the wheel game's loaded data and turns it into the numbers of one round. The prize table
 * fills each mode's price and prizes, and the round records fill its rounds; PriceFlag and
 * WheelGameFlag tell whether each load succeeded. LoadRound then picks a random record of the
 * chosen mode and writes its text into the static round numbers and the speed schedule, which the
 * frame step reads. Both loads must come before a round can be set up.
 */
#include "minigames/WheelGame.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/SplitText.h"

namespace {

// Null for an index outside 0 to 2, so callers can pass an id taken straight from a row.
WheelGame::GameInformation* WheelMode(int32_t index) {
  if (index < 0 || index >= WheelGame::ModeCount) return nullptr;
  return &WheelGame::GameInformationList[static_cast<size_t>(index)];
}

}  // namespace

void WheelGame::LoadGameInformarionPrizeAndPrize(const std::vector<GachaTest::RouletteList>& list) {
  if (!DispFlag) return;
  // A price of -1 means no price row was found, which keeps it apart from a price of 0.
  for (GameInformation& mode : GameInformationList) {
    mode.price = -1;
    mode.roulette_list.clear();
  }
  for (const GachaTest::RouletteList& row : list) {
    // Row id 102 gives index 1, Normal; rows of other ids in the shared table are skipped.
    GameInformation* mode = WheelMode(row.gacca_id - 101);
    if (mode == nullptr) continue;
    // A piece_id of 0 marks the price row, whose weight carries the price and not a chance.
    if (row.piece_id == 0) {
      mode->price = row.weight;
      mode->currency = row.e_cat == 1 ? BuyDiamondButton::CurrencyType::Coin : BuyDiamondButton::CurrencyType::Diamond;
    } else {
      mode->roulette_list.push_back(row);
    }
  }
  // One mode without a price or prizes closes the game for all three.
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
  // Cleared only once the new list is known to hold records, so a failed load keeps the earlier
  // ones.
  for (GameInformation& mode : GameInformationList) mode.wheel_game_list.clear();
  for (const WebData& record : *list->wheel_game_list) {
    if (GameInformation* mode = WheelMode(record.category - 1)) mode->wheel_game_list.push_back(record);
  }
  WheelGameFlag = true;
}

bool WheelGame::CheckInformation(int32_t gameMode) {
  const GameInformation* mode = WheelMode(gameMode);
  return mode != nullptr && mode->price >= 0 && !mode->roulette_list.empty() && !mode->wheel_game_list.empty();
}

bool WheelGame::TryPerceFloat(const std::string& text, float& value) {
  value = 0;
  if (text.empty()) return false;
  const auto parsed = engine::text::InvariantNumber::ParseFloat(text);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

bool WheelGame::SetData(int32_t index, const std::string& text) {
  float value = 0;
  if (!TryPerceFloat(text, value)) return false;
  switch (static_cast<DataType>(index)) {
    case DataType::BallSpeed: PlayerSpeed = value; break;
    // Equal limits give a steady speed until a schedule step moves them apart.
    case DataType::WheelSpeed: WheelMaxPower = WheelMinPower = value; break;
    case DataType::WheelPlusSpeed: WheelAddRotaionPower = WheelAddRotaionPowerDefault = value; break;
    // The cast drops the fraction: "2.9" gives 2.
    case DataType::TargetNum: TargetNum = static_cast<int32_t>(value); break;
    case DataType::BallNum: TargetPlayerNum = static_cast<int32_t>(value); break;
    case DataType::StockSpeed: PlayerPosSpeed = value; break;
    case DataType::SlowTimeScale: SlowTimeScale = value; break;
    case DataType::SlowTime: SlowTime = value; break;
    case DataType::TargetScale: BallScale = static_cast<int32_t>(value); break;
    case DataType::BallScale: PlayerBallScale = static_cast<int32_t>(value); break;
    case DataType::BallOffset: PlayerOffsetY = value; break;
    case DataType::BallPos: PlayerPosY = {0, value, 0}; break;
    case DataType::WheelPos: WheelPos = {0, value, 0}; break;
    default: return false;
  }
  return true;
}

void WheelGame::LoadRound(int32_t gameMode) {
  if (!CheckInformation(gameMode)) {
    LoadFailure();
    return;
  }
  GameInformation& mode = GameInformationList[static_cast<size_t>(gameMode)];
  // CheckInformation has made sure that this list is not empty.
  const WebData& record = mode.wheel_game_list[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int32_t>(mode.wheel_game_list.size())))];
  currentGameMode = static_cast<GameMode>(gameMode);
  // A copy, so a prize table loaded during the round does not change its prizes.
  current_roulette_list = mode.roulette_list;
  currentWheelGameListId = record.id;
  // The index counts empty entries too: "800__22" sets BallSpeed and WheelPlusSpeed and leaves
  // WheelSpeed as it was.
  int32_t index = 0;
  for (std::string_view entry : engine::text::SplitText(record.data, '_')) {
    if (!entry.empty()) SetData(index, std::string(entry));
    ++index;
  }
  wheelTimeList.clear();
  for (std::string_view step : engine::text::SplitText(record.time, '_')) {
    const auto parts = engine::text::SplitText(step, '&');
    // A step needs all three parts: "100&2&-1" is speed 100 for 2 seconds at the default
    // acceleration.
    if (parts.size() < 3 || parts[0].empty() || parts[1].empty() || parts[2].empty()) continue;
    float values[3] = {0, 0, 0};
    bool any = false;
    // The parse stands before "|| any" so that it runs for all three parts; the other way round,
    // the first success would skip the rest. A part that does not parse counts as 0.
    for (size_t i = 0; i < 3; ++i) any = TryPerceFloat(std::string(parts[i]), values[i]) || any;
    if (any) wheelTimeList.push_back({values[0], values[1], values[2]});
  }
}

// These values repeat the initialisers in the class, so a default has to be changed in both
// places.
void WheelGame::ResetStatics() {
  PlayerSpeed = 800;
  WheelMaxPower = WheelMinPower = 50;
  WheelAddRotaionPower = WheelAddRotaionPowerDefault = 22;
  TargetNum = 2;
  TargetPlayerNum = 10;
  PlayerPosSpeed = 5;
  SlowTimeScale = 0.1f;
  SlowTime = 5;
  BallScale = PlayerBallScale = 35;
  PlayerOffsetY = 30;
  PlayerPosY = {0, 30, 0};
  WheelPos = {0, 165, 0};
  wheelTimeList.clear();
  DispFlag = false;
  WheelGameFlag = false;
  PriceFlag = false;
  WindowOpenFlag = false;
  GameData.reset();
  GameInformationList = {};
}
