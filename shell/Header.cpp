/*
 * Fills the bar's labels and badges from the live save record each frame and formats its timers.
 * Update runs the value methods, then the event and difficulty checks, and ends by closing the
 * offer window once its countdown is over. Awake publishes this bar as the shared instance and may
 * start the starter-pack offer, whose timer then drives the sale button, the countdown labels and
 * that window.
 */
#include "shell/Header.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "cage/CageManager.h"
#include "cage/CatSelectWindow.h"
#include "engine/SceneManager.h"
#include "map/Heart.h"
#include "minigames/RouletteManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "shell/ShownObject.h"
#include "toolkit/device/Global.h"

namespace {

using shell::SetShown;

// Whole seconds toward zero; a time too large for the counter (a timer stored as +∞) reads as the
// largest count and one that is not a number as 0.
int64_t WholeSeconds(float seconds) {
  // NaN has to be caught first: it fails both comparisons below and would reach the integer cast,
  // whose result is then undefined.
  if (std::isnan(seconds)) return 0;
  // As a float the limit rounds up to 2147483648, so the cast at the end sees only values of
  // smaller magnitude.
  constexpr float kLimit = static_cast<float>(std::numeric_limits<int32_t>::max());
  if (seconds >= kLimit) return std::numeric_limits<int32_t>::max();
  if (seconds <= -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int64_t>(std::trunc(seconds));
}

std::string TwoDigits(int64_t value) {
  char text[24];
  // Two is the least width, not the most: 5 gives "05" and 120 stays "120".
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

constexpr const char* kCageScene = "Cage";
constexpr const char* kMapScene = "StageSelect000";

}  // namespace

std::string Header::MinutesText(float seconds) {
  const int64_t s = WholeSeconds(seconds);
  return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

std::string Header::HoursText(float seconds) {
  const int64_t s = WholeSeconds(seconds);
  // For 3725 s: 1 hour, 62 minutes reduced to 2, and 5 seconds left, read as "01:02:05".
  const int64_t hours = WholeSeconds(seconds / 3600.0f) % 60;
  const int64_t minutes = WholeSeconds(seconds / 60.0f) % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(s % 60);
}

bool Header::InCage() const { return engine::SceneManager::GetActiveScene().name == kCageScene; }

void Header::Awake() {
  instance = this;
  StartStarterPackOffer();
}

// A failed check leaves the record untouched, so the offer can still start on a later Awake. An
// itemPack other than -1 bars it, and setting it to 1 below therefore keeps the offer from
// starting again while that value stands.
void Header::StartStarterPackOffer() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  SaveData::Data& data = save->data;
  if (!DiamondShop::FirstSaleFlag.Get()) return;
  // With FirstSaleStage at 10, nine entries in stageStars are enough.
  if (static_cast<int32_t>(data.stageStars.size()) < DiamondShop::FirstSaleStage.Get() - 1) return;
  if (data.StarterTimer > 0) return;
  if (data.itemPack != -1) return;
  if (engine::SceneManager::GetActiveScene().name != kMapScene) return;
  data.itemPack = 1;
  data.StarterTimer = static_cast<float>(DiamondShop::FirstSaleTimer.Get());
  saleWindowOpenFlag = true;
  save->Save();
}

void Header::Update() {
  UpdateLife(timerLabel.get());
  UpdateDiamond();
  UpdateCatNum();
  UpdateEventWindow();
  UpdateWeeklyEventWindow();
  UpdateBattleEventWindow();
  UpdateDifficultButton();
  const SaveData::Data* data = SaveData::LiveData();
  if (saleWindow && data != nullptr && saleWindow->openFlag() && data->StarterTimer <= 0) saleWindow->Close();
}

void Header::UpdateLife(ui::Label* label) {
  const SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  // Free play takes over both labels: the time label counts it down and the heart count is
  // blanked, whatever chancePoint holds.
  if (data->stageFreeTimer > 0) {
    if (label != nullptr) label->SetText(MinutesText(data->stageFreeTimer));
    if (heartLabel) heartLabel->SetText("");
    return;
  }
  if (heartLabel) {
    heartLabel->SetText(data->chancePoint <= 0 ? "0" : std::to_string(data->chancePoint - Heart::HeartAnimeNum));
  }
  if (label == nullptr) return;
  if (data->chancePoint >= SaveData::chanceMax) {
    label->SetText("FULL");
  } else {
    label->SetText(MinutesText(data->addChanceTimer));
  }
}

void Header::UpdateDiamond() {
  const SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  // Both fields are tested so that the preview label stays until the shown amount has counted back
  // to 0. With 50 diamonds and diamondDummy raised from 0 to 3, the next frames read 49, 48 and
  // 47.
  const bool dummy = diamondDummy != 0 || diamondDummyNow != 0;
  SetShown(diamondNumDummy.get(), dummy);
  if (dummy) {
    SetShown(diamondNum.get(), false);
    if (diamondDummyNow > diamondDummy) {
      --diamondDummyNow;
    } else if (diamondDummyNow < diamondDummy) {
      ++diamondDummyNow;
    }
    if (diamondNumDummy) diamondNumDummy->SetText(std::to_string(data->diamondPoint - diamondDummyNow));
  } else {
    SetShown(diamondNum.get(), true);
    if (diamondNum) diamondNum->SetText(std::to_string(data->diamondPoint));
  }
  SetShown(saleSprite.get(), DiamondShop::SaleFlag);
  SetShown(saleAnimation.get(), DiamondShop::SaleFlag);
  SetShown(coinSaleSprite.get(), DiamondShop::CoinSaleFlag);
  SetShown(coinSaleAnimation.get(), DiamondShop::CoinSaleFlag);
  SetShown(lifeSaleAnimation.get(), DiamondShop::HeartSale.Get());
  if (coinNum) coinNum->SetText(std::to_string(data->coinNum));
  SetShown(catNewAnimation.get(), CatSelectWindow::CheckNewHamster() && !dressUpFlag);
  if (startersalePriceLabel) {
    startersalePriceLabel->SetText(Global::country == "JP" ? DiamondShop::ItemPackDesJp : DiamondShop::ItemPackDesEn);
  }
  if (startersaleTimerLabel && startersaleTimerLabel2 && data->StarterTimer > 0) {
    const std::string text = HoursText(data->StarterTimer);
    startersaleTimerLabel->SetText(text);
    startersaleTimerLabel2->SetText(text);
  }
  const bool cage = InCage();
  if (saleButton) {
    SetShown(saleButton.get(), data->StarterTimer > 0);
    // Dress-up counts only inside the cage scene; elsewhere the map position is used whatever
    // dressUpFlag says.
    saleButton->transform().SetLocalPosition(!cage         ? salePosStageSelectNormal
                                             : dressUpFlag ? salePosCageDressUp
                                                           : salePosCageNormal);
  }
  if (cage && sideObject) {
    sideObject->transform().SetLocalPosition(RouletteManager::RouletteBonusCount() < 1 ? sidePosCageNormal
                                                                                       : sidePosCageUnderRoulette);
  }
}

void Header::UpdateCatNum() {
  const SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || !catNum) return;
  // Dress-up mode has a capacity of its own; 3 cats of 10 read "3/10".
  const int32_t capacity = dressUpFlag ? data->playgroundCatCapacityCurrent : data->catCapacityCurrent;
  catNum->SetText(std::to_string(CageManager::catNum) + "/" + std::to_string(capacity));
}
