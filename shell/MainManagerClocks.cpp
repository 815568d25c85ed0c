// The app-wide manager's clocks: the catch-ups over the time away (measured from the saved logout
// time in whole seconds) and the per-frame steps.
#include <algorithm>
#include <map>

#include "cage/TrainingLevelManager.h"
#include "engine/Clock.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "minigames/RouletteManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/ORMAccess.h"
#include "playerdata/SaveData.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"

namespace {

// Ticks of time away below which the thresholded catch-ups do nothing (under one whole second).
constexpr int64_t kOneSecondTicks = 9'999'999;

// The training stamina's cap in seconds, or nothing when the record, the training list or the
// row of the current level is missing.
std::optional<float> StaminaCap() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->trainingList || save->trainingList->empty()) return std::nullopt;
  const int32_t level = TrainingLevelManager::ChangeLevelNum();
  // Levels count from 1, so level 3 reads row index 2; a level past the end of the list gives no
  // cap.
  if (level < 1 || static_cast<size_t>(level) > save->trainingList->size()) return std::nullopt;
  return static_cast<float>((*save->trainingList)[static_cast<size_t>(level) - 1].stamina) *
         static_cast<float>(SaveData::StaminaTime());
}

}  // namespace

// Without a record this is 0, so no time counts as passed. It turns negative when the local clock
// stands before the saved logout time; the thresholded catch-ups then do nothing.
int64_t MainManager::ElapsedTicks() const {
  const SaveData* save = SaveData::instance.get();
  if (save == nullptr) return 0;
  return engine::Clocks::LocalNow().ticks - save->data.logoutTime;
}

// The integer division comes before the cast and drops the fraction: two and a half seconds of
// ticks count as 2 s.
float MainManager::WholeSeconds(int64_t ticks) { return static_cast<float>(ticks / engine::DateTime::kTicksPerSecond); }

// Takes the time away off the countdowns in one go, then turns the overdue part of addChanceTimer
// into lives. UpdateClocks carries on from the values left here, including timers that are now
// negative.
void MainManager::InitChancePoint() {
  initChancePoint = true;
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  SaveData::Data& d = save->data;
  const int64_t ticks = ElapsedTicks();
  if (ticks > kOneSecondTicks) {
    const float s = WholeSeconds(ticks);
    d.addChanceTimer -= s;
    save->InitCouplingCat(s, false);
    save->InitSkillCoolTimeCat(s, false);
    save->InitFeelingTimeCat(s, false);
    d.stageFreeTimer -= s;
    d.strokeFreeTimer -= s;
    d.StarterTimer -= s;
    save->InitSaleRestTime(s);
    d.dSaleTimer -= s;
  }
  const int32_t livesBefore = d.chancePoint;
  // One life per missed period. With addChanceTime at 600, a timer of 100 and 1300 s away, the
  // timer starts at -1200; two passes add two lives and leave it at 0, where the loop stops.
  while (d.addChanceTimer < 0) {
    // At the cap the remaining time away is dropped and the wait starts full again. Lives already
    // above the cap are kept, not cut down.
    if (d.chancePoint >= d.addChance + SaveData::chanceMax) {
      d.addChanceTimer = SaveData::addChanceTime;
      break;
    }
    ++d.chancePoint;
    d.addChanceTimer += SaveData::addChanceTime;
  }
  Debug::Log("MainManager: " + std::to_string(ticks / engine::DateTime::kTicksPerSecond) + " s away; lives " +
             std::to_string(livesBefore) + " -> " + std::to_string(d.chancePoint) + ", next life in " +
             std::to_string(static_cast<int32_t>(d.addChanceTimer)) + " s");
}

// Unlike the countdowns, this timer fills up: time away is added and the result held between 0 and
// the cap. The lower bound matters when the elapsed time is negative.
void MainManager::InitTrainingStamina() {
  const auto cap = StaminaCap();
  if (!cap) return;
  float& timer = SaveData::instance->data.trainingStaminaTimer;
  timer += WholeSeconds(ElapsedTicks());
  if (timer > *cap) timer = *cap;
  if (timer < 0) timer = 0;
}

// The result may fall below 0 here; the next UpdateClocks step brings it back to 0.
void MainManager::InitDust() {
  SaveData* save = SaveData::instance.get();
  const int64_t ticks = ElapsedTicks();
  if (save == nullptr || ticks <= kOneSecondTicks) return;
  save->data.dustTimer -= WholeSeconds(ticks);
}

// May also leave a negative value, which UpdateCollectionGachaTimer raises to 0.
void MainManager::InitCollectionGachaTimer() {
  SaveData* save = SaveData::instance.get();
  const int64_t ticks = ElapsedTicks();
  if (save == nullptr || ticks <= kOneSecondTicks) return;
  save->data.collectionGachaTimer -= WholeSeconds(ticks);
}

void MainManager::InitRouletTimer() {
  RouletteManager::RouletteTimer = engine::Prefs::GetFloat(RouletteTimerKey, 0.0f);
  // With no bonus spins left the stored time stays as loaded, matching UpdateRouletTimer, which
  // stands still in the same case.
  if (RouletteManager::RouletteBonusCount() <= 0) return;
  RouletteManager::RouletteTimer -= WholeSeconds(ElapsedTicks());
  if (RouletteManager::RouletteTimer <= 0) RouletteManager::RouletteTimer = 0;
}

// Gives a copy number to hamster rows that still have 0 in state03. It works on a list read once
// at the start, so the updates don't disturb the loop.
void MainManager::InitHamsterIdentity() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->oRMAccess) return;
  ORMAccess& access = *save->oRMAccess;
  const int32_t cat = static_cast<int32_t>(ORMAccess::CategoryType::Cat);
  const std::vector<Tbl_User_Item> rows = access.GetDataItemList(cat);
  // The highest copy number of each kind, as read before any repair; a repaired copy raises it,
  // so two babies of one kind never share a number.
  std::map<int32_t, int32_t> highest;
  for (const auto& row : rows) highest[row.item_id] = std::max(highest[row.item_id], row.state03);
  for (const auto& row : rows) {
    // Rows pass when state04 is neither 0 nor 100 or more and they have no number yet; the others
    // keep what they have.
    if (row.state04 == 0 || row.state04 >= 100 || row.state03 != 0) continue;
    // For one kind with numbers 0, 2 and 0 the highest is 2, so the two zero rows get 3 and 4. The
    // floor of 1 keeps 0 free as the mark of a missing number.
    const int32_t number = std::max(highest[row.item_id] + 1, 1);
    highest[row.item_id] = number;
    access.UpdateDataState(cat, row.item_id, 0, row.state04, 3, number);
    Debug::Log("MainManager: hamster kind " + std::to_string(row.item_id) + " gets copy number " +
               std::to_string(number));
  }
}

void MainManager::UpdateClocks(float dt) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr) return;
  SaveData::Data& d = save->data;
  if (d.chancePoint < d.addChance + SaveData::chanceMax) {
    d.addChanceTimer -= dt;
    // At most one life comes per call, and the wait restarts at its full length; long gaps are the
    // work of InitChancePoint.
    if (d.addChanceTimer < 0) {
      ++d.chancePoint;
      d.addChanceTimer = SaveData::addChanceTime;
    }
  } else {
    // Held at the full wait while at the cap, so the first life spent starts a whole period.
    d.addChanceTimer = SaveData::addChanceTime;
  }
  // A positive timer counts down and may end below 0; the next call then sets it to 0, where it
  // rests. A negative value left by InitChancePoint ends the same way.
  for (float* timer : {&d.stageFreeTimer, &d.strokeFreeTimer, &d.StarterTimer, &d.dSaleTimer}) {
    if (*timer > 0) {
      *timer -= dt;
    } else if (*timer < 0) {
      // An offer still at 1 becomes 3 when its time runs out. BuySuccessItemPack sets the timer to
      // exactly 0 and the state to 2, so a bought pack doesn't come through here.
      if (timer == &d.StarterTimer && d.itemPack == 1) d.itemPack = 3;
      *timer = 0;
    }
  }
  d.dustTimer = std::max(d.dustTimer - dt, 0.0f);
}

void MainManager::UpdateTrainingStamina() {
  const auto cap = StaminaCap();
  if (!cap) return;
  float& stamina = SaveData::instance->data.trainingStaminaTimer;
  if (stamina < *cap) {
    stamina = std::clamp(stamina + engine::Time::deltaTime(), 0.0f, *cap);
  } else if (stamina > *cap) {
    // Covers a value above the current cap, for instance when the cap is now lower than the one it
    // was filled under.
    stamina = *cap;
  }
}

void MainManager::UpdateCollectionGachaTimer() {
  if (SaveData* save = SaveData::instance.get()) {
    float& timer = save->data.collectionGachaTimer;
    timer = std::max(timer - engine::Time::deltaTime(), 0.0f);
  }
}

void MainManager::UpdateRouletTimer() {
  if (RouletteManager::RouletteBonusCount() <= 0) return;
  RouletteManager::RouletteTimer = std::max(RouletteManager::RouletteTimer - engine::Time::deltaTime(), 0.0f);
}

void MainManager::UpdateVidoraManager() {
  // Any one of these is reason enough to have a video loaded.
  if (DiamondShop::GetVidoraActiveAll() || RouletteManager::RouletteBonusCount() > 0 || videoActiveTrue)
    SetVideoRiward();
}
