/*
 * Runs the cage's training level and stamina: awards, level-ups with rewards, refills and the
 * meters that show them. Stamina is kept as seconds in trainingStaminaTimer, and the level is
 * worked out from trainingExp and the rows of trainingList. AddLevelPoint spends stamina, adds
 * experience and calls LevelUp when the level rises. Refills arrive through OpenSuccessWindow,
 * while Update moves the displays and offers the recovery window when stamina runs out.
 */
#include "cage/TrainingLevelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cage/CageManager.h"
#include "cage/VisitManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/sql/Transaction.h"
#include "online/RankingManager.h"
#include "playerdata/DiamondShop.h"
#include "playerdata/SaveData.h"
#include "playerdata/SaveDataRows.h"
#include "shell/LocalizationCustom.h"
#include "shell/LocalizedText.h"
#include "shell/MainManager.h"
#include "shops/BuyDiamondButton.h"
#include "toolkit/Debug.h"

namespace {

using Index = SaveData::tbl_data_int_index;
using StrIndex = SaveData::tbl_data_str_index;

std::string TwoDigits(int64_t value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
  return buffer;
}

const std::vector<Mst_Training>* TrainingRows() {
  SaveData* save = SaveData::instance.get();
  // An empty list counts as no list, so callers may use the first and last row of a non-null
  // result without checking.
  if (save == nullptr || !save->trainingList || save->trainingList->empty()) return nullptr;
  return &*save->trainingList;
}

int32_t StaminaPoints() {
  SaveData* save = SaveData::instance.get();
  return save != nullptr ? save->TrainingStamina() : 0;
}

bool FreeStroke() {
  SaveData::Data* data = SaveData::LiveData();
  return data != nullptr && data->strokeFreeTimer > 0;
}

void PlayTrainingSound(MainManager::SoundType sound) {
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(sound);
}

ENGINE_STATIC_RESET([] { TrainingLevelManager::ResetStatics(); });

}  // namespace

void TrainingLevelManager::ResetStatics() {
  StaminaWindowFlag = false;
  Video = false;
  PlaygroundFinger = false;
}

TrainingLevelManager::TrainingLevelManager() {
  // The level 10 holds only until the first Update, which overwrites it with DressUpUnlockLevel.
  // The action stops the playground finger from showing.
  unlockList.push_back({10, "258", "Sprite13", 100, 90, [] { PlaygroundFinger = false; }});
}

const engine::MessageTable& TrainingLevelManager::Messages() const {
  static const engine::MessageTable table(
      {{"PlayCoinNum", &TrainingLevelManager::PlayCoinNum},
       {"OpenRecoveryWindow", &TrainingLevelManager::OpenRecoveryWindow},
       {"OpenSuccessWindow", &TrainingLevelManager::OpenSuccessWindow},
       {"CloseRecoveryWindow", &TrainingLevelManager::CloseRecoveryWindow},
       {"CloseTrainingLevelUpWindow", &TrainingLevelManager::CloseTrainingLevelUpWindow},
       {"OpenUnlockWindow", &TrainingLevelManager::OpenUnlockWindow},
       {"NoUnlockPlay", &TrainingLevelManager::NoUnlockPlay}},
      engine::Component::Messages());
  return table;
}

// ---- level and stamina

int32_t TrainingLevelManager::ChangeLevelNum() {
  const std::vector<Mst_Training>* rows = TrainingRows();
  if (rows == nullptr) return 1;
  const int32_t exp = SaveData::instance->data.trainingExp;
  // Each row's exp is the total at which its level ends. With rows of 10, 30 and 60, an exp of 9
  // is level 1, 10 is level 2, and 60 or more stays at level 3, the last row.
  for (size_t i = 0; i < rows->size(); ++i) {
    if ((*rows)[i].exp > exp) return static_cast<int32_t>(i) + 1;
  }
  return static_cast<int32_t>(rows->size());
}

int32_t TrainingLevelManager::StaminaCapacity() {
  const std::vector<Mst_Training>* rows = TrainingRows();
  if (rows == nullptr) return 0;
  // The index is in range because ChangeLevelNum answers from 1 to the number of rows.
  return (*rows)[static_cast<size_t>(ChangeLevelNum() - 1)].stamina;
}

void TrainingLevelManager::AddTrainingLife(float seconds) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  // A full timer is capacity times the seconds per point. Negative seconds spend stamina, and the
  // result stays between 0 and full: with 5 points of 180 s, adding 300 to 700 stops at 900. The
  // max keeps the bounds in the order std::clamp requires.
  const float full = static_cast<float>(StaminaCapacity()) * static_cast<float>(SaveData::StaminaTime());
  data->trainingStaminaTimer = std::clamp(data->trainingStaminaTimer + seconds, 0.0f, std::max(full, 0.0f));
}

void TrainingLevelManager::SaveCareRows() {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->oRMAccess) return;
  ORMAccess& access = *save->oRMAccess;
  SQLManager* manager = access.Manager();
  if (manager == nullptr) return;
  // The rows read here are handed to the insert-or-update calls below, so a failed read ends the
  // method before anything is written. The award stays in memory for a later save.
  auto ints = access.QueryDataInt();
  auto strs = access.QueryDataStr();
  if (!ints.ok || !strs.ok) {
    Debug::LogWarning("TrainingLevelManager: the save database could not be read; the award waits for the next save");
    return;
  }
  engine::sql::Transaction transaction(manager->db());
  if (!transaction.Active()) return;
  bool ok = true;
  for (Index index : {Index::coinNum, Index::trainingExp}) {
    const auto id = static_cast<int32_t>(index);
    // After one failed write the remaining ones are skipped, and Commit is not reached, so coins,
    // experience and stamina are committed together or not at all.
    ok = ok && save->InsertAndUpdateInt(ints.rows, id, playerdata::IntRowValue(save->data, id));
  }
  const auto stamina = static_cast<int32_t>(StrIndex::trainingStaminaTimer);
  ok = ok && save->InsertAndUpdateStr(strs.rows, stamina, playerdata::StrRowValue(save->data, stamina, 0));
  if (!ok || !transaction.Commit()) {
    Debug::LogWarning("TrainingLevelManager: the award could not be written; it waits for the next save");
  }
}

// ---- awards

void TrainingLevelManager::GiveCoin(int32_t coinNum, const engine::Vector3& position, const engine::Vector3& scale,
                                    bool staminaDown) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || VisitManager::VisitMode || !DiamondShop::StrokeCoinFlag) return;
  // Without stamina there are no coins, unless strokes are free or the award costs none. This
  // method only checks stamina; AddLevelPoint spends it, so the order of the two calls matters
  // when the last point is used.
  if (StaminaPoints() == 0 && !FreeStroke() && staminaDown) return;
  data->coinNum += coinNum;
  MakeEffect(static_cast<int32_t>(TrainingEffect::EffectType::Coin), coinNum, position, scale);
  // Restarts the display time, so the coin counter appears or stays up after each award.
  coinNumDispTimer = CoinNumDispTime;
  SaveCareRows();
}

void TrainingLevelManager::AddLevelPoint(int32_t num, bool staminaDown, const engine::Vector3& position,
                                         const engine::Vector3& scale) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr || VisitManager::VisitMode) return;
  // Unlike in GiveCoin, a free stroke does not lift this check.
  if (StaminaPoints() == 0 && staminaDown) return;
  const std::vector<Mst_Training>* rows = TrainingRows();
  const int32_t last = rows != nullptr ? rows->back().exp : 0;
  const int32_t before = data->trainingExp;
  // At the experience cap, the last row's exp, the star effect is no longer shown.
  if (before < last) MakeEffect(static_cast<int32_t>(TrainingEffect::EffectType::Exp), num, position, scale);
  // One award costs one point, that is StaminaTime seconds, and nothing while free strokes run.
  if (staminaDown && data->strokeFreeTimer <= 0) AddTrainingLife(-static_cast<float>(SaveData::StaminaTime()));
  // Must be read before the experience is added, since the level is derived from it.
  const int32_t oldLevel = ChangeLevelNum();
  data->trainingExp += num;
  // The total before the award decides: with a cap of 60, 55 + 10 gives 65, and the next award
  // sets it to 60.
  if (before >= last) data->trainingExp = last;
  const int32_t newLevel = ChangeLevelNum();
  if (trainingLevelMeter) trainingLevelMeter->UpdateLevel();
  if (newLevel > oldLevel) {
    // LevelUp saves by itself, so the smaller save is needed only when the level stays the same.
    LevelUp(oldLevel, newLevel);
  } else {
    SaveCareRows();
  }
}

void TrainingLevelManager::LevelUp(int32_t oldLevel, int32_t newLevel) {
  // A window that is already open keeps its text and plays no second sound, but the reward below
  // is still given.
  if (levelUpWindow && !levelUpWindow->GetWindowActiveInHierarchy()) {
    if (levelLabel) levelLabel->SetText(LocalizedText("344") + " " + std::to_string(newLevel) + LocalizedText("345"));
    if (getLabel) getLabel->SetText(LocalizedText("630"));
    levelUpWindow->Open();
    PlayTrainingSound(MainManager::SoundType::TrainingLevelUp);
  }
  SaveData* save = SaveData::instance.get();
  const std::vector<Mst_Training>* rows = TrainingRows();
  if (rows != nullptr && oldLevel >= 1 && oldLevel <= static_cast<int32_t>(rows->size())) {
    // The reward comes from the level just left: going from 3 to 4 pays the row at index 2. A
    // non-null rows also means that save is not null.
    const Mst_Training& row = (*rows)[static_cast<size_t>(oldLevel - 1)];
    if (row.item_type == static_cast<int32_t>(ORMAccessMst::ItemType::Coin)) {
      if (rewardItemSprite) rewardItemSprite->SetSpriteName("coin");
      save->data.coinNum += row.item_num;
    } else if (row.item_type == static_cast<int32_t>(ORMAccessMst::ItemType::Diamond)) {
      if (rewardItemSprite) rewardItemSprite->SetSpriteName("diamond");
      save->data.diamondPoint += row.item_num;
    }
  }
  // trainingExp has already risen, so the refill is limited by the capacity of the new level.
  AddTrainingLife(static_cast<float>(FillUp));
  // Comes after the reward and the refill so that both are part of what is saved.
  if (save != nullptr) save->Save();
  RankingManager::SetScoreCageLevel();
  if (cageManager) cageManager->SetDressLock();
}

void TrainingLevelManager::MakeEffect(int32_t type, int32_t addNum, const engine::Vector3& position,
                                      const engine::Vector3& scale) {
  if (!effectBase) return;
  engine::GameObject& source = *effectBase->gameObject();
  engine::GameObject* copy = engine::GameObject::Instantiate(source, source.parent());
  copy->transform().SetLocalPosition(position);
  copy->transform().SetLocalScale(scale);
  copy->SetActive(true);
  // Init builds the ends of the tween from the copy's position and scale, so both must be set
  // before it.
  copy->GetComponent<TrainingEffect>()->Init(static_cast<TrainingEffect::EffectType>(type), addNum);
}

void TrainingLevelManager::PlayCoinNum() { coinNumDispTimer = CoinNumDispTime; }

// ---- windows

void TrainingLevelManager::CloseTrainingLevelUpWindow() {
  if (levelUpWindow) levelUpWindow->Close();
}

void TrainingLevelManager::OpenUnlockWindow() {
  const int32_t level = ChangeLevelNum();
  for (Unlock& entry : unlockList) {
    // The first entry for the current level is the only one shown. Without a match, or without an
    // unlockWindow, control falls through to NoUnlockPlay.
    if (entry.level != level || !unlockWindow) continue;
    if (unlockSprite) {
      unlockSprite->SetSpriteName(LocalizedText(entry.spriteName));
      unlockSprite->SetDimensions(entry.spriteWidth, entry.spriteHeight);
    }
    unlockWindow->SetText(LocalizedText(entry.message));
    if (entry.action) entry.action();
    unlockWindow->Open();
    return;
  }
  NoUnlockPlay();
}

void TrainingLevelManager::NoUnlockPlay() {
  // The server's information dialogs after a level-up (display type 5) come with the app-wide
  // manager's dialogs.
  Debug::Log("TrainingLevelManager: information dialogs of the cage level-up");
}

void TrainingLevelManager::OpenRecoveryWindow() {
  // When this returns, StaminaWindowFlag stays as it was, so Update tries again on the next frame
  // while stamina is empty.
  if (BuyDiamondButton::Row(BuyDiamondButton::ItemType::TrainingStamina) == nullptr || !recoveryButton) return;
  BuyDiamondButton::UpdatePrice(BuyDiamondButton::ItemType::TrainingStamina, DiamondShop::RecoveryStaminaPrice.Get(),
                                BuyDiamondButton::GetCurrencyType(BuyDiamondButton::ItemType::TrainingStamina) ==
                                    shops::CurrencyType::Diamond);
  recoveryButton->OpenBuyWindow();
  // Keeps Update from opening the window again every frame; AddStamina or full stamina clears it.
  StaminaWindowFlag = true;
}

void TrainingLevelManager::AddStamina() {
  if (Video) {
    // A video adds a set number of points, while the other path adds FillUp and counts the number
    // up on screen.
    AddTrainingLife(static_cast<float>(DiamondShop::RecoveryStaminaVideoValue.Get() * SaveData::StaminaTime()));
  } else {
    AddTrainingLife(static_cast<float>(FillUp));
    if (FreeStroke()) {
      // Free strokes hide the stamina number, so there is no count to animate and the window opens
      // at once.
      if (recoverySuccessWindow) recoverySuccessWindow->Open();
    } else {
      const int32_t capacity = StaminaCapacity();
      recoveryCount = 0;
      animeCount = 0;
      recoveryNum = capacity;
      // Spreads the count over about one second: a capacity of 20 gives 0.05 s per step. The
      // fallback avoids dividing by zero.
      animeSpan = capacity > 0 ? 1.0f / static_cast<float>(capacity) : 0.02f;
      staminaAnimeFlag = true;
      if (particlePos) particlePos->SetActive(true);
      if (staminaParticle) staminaParticle->Play();
    }
  }
  StaminaWindowFlag = false;
}

void TrainingLevelManager::OpenSuccessWindow() {
  const bool video = Video;
  AddStamina();
  if (!recoverySuccessWindow) return;
  if (video) {
    recoverySuccessWindow->Open();
    Video = false;
    if (recoverySuccessLabel) recoverySuccessLabel->SetText(LocalizedText("521"));
  } else if (recoverySuccessLabel) {
    const bool coins = BuyDiamondButton::GetCurrencyType(BuyDiamondButton::ItemType::TrainingStamina) ==
                       shops::CurrencyType::Coin;
    recoverySuccessLabel->SetText(LocalizedText(coins ? "113" : "257"));
  }
  SaveCareRows();
}

// ---- per frame

void TrainingLevelManager::Start() {
  if (VisitManager::VisitMode) {
    if (staminaMeterParent) staminaMeterParent->SetActive(false);
    return;
  }
  dressUpFlag = CageManager::DressUpScene;
  if (dressUpFlag) PlaygroundFinger = false;
  const int32_t capacity = StaminaCapacity();
  SaveData::Data* data = SaveData::LiveData();
  if (data != nullptr && capacity > 0) {
    // Starts at the true share, so the bar does not creep up from empty when the scene opens.
    fill = data->trainingStaminaTimer / (static_cast<float>(capacity) * static_cast<float>(SaveData::StaminaTime()));
  }
  if (trainingLife) trainingLife->SetFillAmount(fill);
  if (particlePos) {
    engine::Vector3 p = particlePos->transform().localPosition();
    // The particles sit at the end of the bar: a fill of 0.5 puts them halfway to baseParticlePos.
    p.x = fill * baseParticlePos;
    particlePos->transform().SetLocalPosition(p);
  }
  if (recoveryButton) recoveryButton->itemType = BuyDiamondButton::ItemType::TrainingStamina;
  // Entering with no stamina counts as already offered, so Update does not open the recovery
  // window straight away.
  if (StaminaPoints() == 0) StaminaWindowFlag = true;
  if (cageManager) cageManager->SetDressLock();
  // Update adds the banner offset to this stored position each frame; adding it to the current one
  // would make the finger drift.
  if (playgroundFinger) playgroundFingerDefaultPos = playgroundFinger->transform().localPosition();
}

void TrainingLevelManager::UpdateStaminaLabels(int32_t capacity) {
  SaveData::Data* data = SaveData::LiveData();
  if (data == nullptr) return;
  const int32_t perPoint = SaveData::StaminaTime();
  const int32_t points = StaminaPoints();
  const bool free = data->strokeFreeTimer > 0;
  if (staminaTimeLabel) {
    bool shown = true;
    std::string text;
    if (free) {
      const auto seconds = static_cast<int64_t>(data->strokeFreeTimer);
      text = TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
    } else if (points < capacity && perPoint > 0) {
      // The time left until the next point. With 5 points of 180 s and 400 s in the timer, rest is
      // 500, 500 % 180 is 140, and the label reads 02:20. Minutes and seconds fit together as long
      // as perPoint is a whole number of minutes.
      const auto rest = static_cast<int64_t>(static_cast<float>(capacity) * static_cast<float>(perPoint) -
                                             data->trainingStaminaTimer);
      text = TwoDigits((rest % perPoint) / 60) + ":" + TwoDigits(rest % 60);
    } else {
      shown = false;
    }
    staminaTimeLabel->gameObject()->SetActive(shown);
    if (shown) staminaTimeLabel->SetText(text);
  }
  const float target = capacity > 0 && perPoint > 0
                           ? data->trainingStaminaTimer / (static_cast<float>(capacity) * static_cast<float>(perPoint))
                           : 0.0f;
  // Closes a fifth of the gap per frame, so the bar glides: from 0 towards 1 it goes 0.2, 0.36 and
  // so on.
  fill += (target - fill) * 0.2f;
  if (trainingLife) trainingLife->SetFillAmount(fill);
  if (staminaNumLabel) {
    staminaNumLabel->gameObject()->SetActive(!free);
    staminaNumLabel->SetText(std::to_string(points));
  }
}

void TrainingLevelManager::UpdateRefillAnimation() {
  if (!staminaAnimeFlag) return;
  if (animeCount >= animeSpan) {
    // The bar aims at the share counted so far: 10 of 20 points gives 0.5.
    const float target = recoveryNum > 0 ? static_cast<float>(recoveryCount) / static_cast<float>(recoveryNum) : 1.0f;
    fill += (target - fill) * 0.4f;
    if (trainingLife) trainingLife->SetFillAmount(fill);
    if (staminaNumLabel) staminaNumLabel->SetText(std::to_string(recoveryCount));
    animeCount = 0;
    ++recoveryCount;
    // With 20 points the last number written here is 19. The flag is cleared in the same frame, so
    // Update goes on to UpdateStaminaLabels, which writes 20.
    if (recoveryCount >= StaminaPoints()) {
      staminaAnimeFlag = false;
      if (particlePos) particlePos->SetActive(false);
      if (staminaParticle) staminaParticle->Stop();
      if (recoverySuccessWindow) recoverySuccessWindow->Open();
    }
  }
  animeCount += engine::Time::deltaTime();
}

void TrainingLevelManager::UpdateCoinNum() {
  if (!coinNumSprite || !coinNumLabel) return;
  const bool rouletteShown = rouletteButton && rouletteButton->activeInHierarchy();
  // While the roulette button is visible the counter is hidden but coinNumDispTimer stands still,
  // so the counter comes back afterwards.
  if (rouletteShown || coinNumDispTimer <= 0) {
    coinNumSprite->SetAlpha(0);
    coinNumStartClearDsipTimer = 0;
    return;
  }
  const float dt = engine::Time::deltaTime();
  coinNumDispTimer = std::max(coinNumDispTimer - dt, 0.0f);
  float alpha;
  // Fades in over the first half second and out over the last: alpha is twice the time and is
  // capped at 1, so 0.3 s gives 0.6.
  if (coinNumStartClearDsipTimer < CoinNumStartClearlyDispTime && coinNumDispTimer >= CoinNumClearlyDispTime) {
    coinNumStartClearDsipTimer += dt;
    alpha = 2 * coinNumStartClearDsipTimer;
  } else {
    alpha = 2 * coinNumDispTimer;
    // Remembers the brightness of the fade-out. An award arriving with 0.3 s left can then fade in
    // from 0.6 instead of flashing from 0.
    coinNumStartClearDsipTimer = coinNumDispTimer;
  }
  coinNumSprite->SetAlpha(std::min(alpha, 1.0f));
  if (SaveData::Data* data = SaveData::LiveData()) coinNumLabel->SetText(std::to_string(data->coinNum));
}

void TrainingLevelManager::Update() {
  const int32_t capacity = StaminaCapacity();
  if (staminaTimeLabel && staminaAnimeFlag) staminaTimeLabel->gameObject()->SetActive(false);
  UpdateRefillAnimation();
  // Skipped during the refill count, because both methods write fill and the stamina number.
  if (!staminaAnimeFlag) UpdateStaminaLabels(capacity);
  if (particlePos) {
    engine::Vector3 p = particlePos->transform().localPosition();
    p.x = fill * baseParticlePos;
    particlePos->transform().SetLocalPosition(p);
  }
  if (strokeFreeSprite) strokeFreeSprite->SetActive(FreeStroke());
  // Offers the recovery window once when stamina runs out; opening it sets StaminaWindowFlag,
  // which blocks the next frames.
  if (DiamondShop::RecoveryStaminaFlag && !StaminaWindowFlag && StaminaPoints() == 0 && !VisitManager::VisitMode) {
    OpenRecoveryWindow();
  }
  UpdateCoinNum();
  if (playgroundFinger) {
    engine::Vector3 p = playgroundFingerDefaultPos;
    if (bannerAdBalance && bannerAdBalanceSuccess) p = p + bannerDifferencePos;
    playgroundFinger->transform().SetLocalPosition(p);
    playgroundFinger->SetActive(PlaygroundFinger);
  }
  for (Unlock& entry : unlockList) entry.level = DiamondShop::DressUpUnlockLevel.Get();
  if (staminaPlusButton && !dressUpFlag) {
    // The plus button is left for a player who was offered a refill and is still below capacity.
    staminaPlusButton->SetActive(StaminaWindowFlag && StaminaPoints() < capacity);
  }
  // Full stamina rearms the automatic offer. With no training rows the capacity is 0, and 0 >= 0
  // must not count as full.
  if (StaminaPoints() >= capacity && capacity > 0) StaminaWindowFlag = false;
}

// ---- meter and effect

void TrainingLevelMeter::Start() {
  if (VisitManager::VisitMode) {
    gameObject()->SetActive(false);
    return;
  }
  UpdateLevel();
}

void TrainingLevelMeter::UpdateLevel() {
  const int32_t level = TrainingLevelManager::ChangeLevelNum();
  SaveData* save = SaveData::instance.get();
  int32_t progress = 0;
  int32_t span = 0;
  if (save != nullptr && save->trainingList && !save->trainingList->empty()) {
    const std::vector<Mst_Training>& rows = *save->trainingList;
    const int32_t exp = save->data.trainingExp;
    if (level <= 1) {
      progress = exp;
      span = rows[0].exp;
    } else {
      // Shows progress inside the level. With rows of 10, 30 and 60, an exp of 42 is level 3:
      // progress 42 - 30 = 12, span 60 - 30 = 30, fill 0.4. Level 1 has no row before it and
      // counts from 0.
      progress = exp - rows[static_cast<size_t>(level - 2)].exp;
      span = rows[static_cast<size_t>(level - 1)].exp - rows[static_cast<size_t>(level - 2)].exp;
    }
  }
  if (nowLevel) nowLevel->SetText(std::to_string(level));
  // A span of 0, as with no rows, reads MAX with a full bar and avoids a division by zero.
  if (empirical) empirical->SetText(span <= 0 ? "MAX" : std::to_string(progress));
  if (meterSprite)
    meterSprite->SetFillAmount(span <= 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(span));
}

void TrainingEffect::Init(EffectType type, int32_t addNum) {
  if (tweenPos) {
    const float s = transform().localScale().x;
    const engine::Vector3 here = transform().localPosition();
    tweenPos->from = tweenPos->from * s + here;
    // Uses the from just computed, so to is an offset from the start. With scale 0.5, height 100,
    // from 0 and to 40, the tween runs from 100 to 120. Init overwrites both ends, so it suits one
    // call per copy.
    tweenPos->to = tweenPos->to * s + tweenPos->from;
    tweenPos->SetEnabled(true);
    tweenPos->ResetToBeginning();
    tweenPos->PlayForward();
  }
  if (addNumLabel) {
    addNumLabel->gameObject()->SetActive(addNum > 0);
    addNumLabel->SetText("+" + std::to_string(addNum));
  }
  if (sprite) sprite->SetSpriteName(type == EffectType::Coin ? "coin" : "ham_level_star");
}

void TrainingEffect::Update() {
  // The tween's enabled state is the effect's lifetime: Init switches it on, and once it is off
  // the object is destroyed.
  if (tweenPos && !tweenPos->enabled()) engine::GameObject::Destroy(gameObject());
}

TrainingLevelMeter::TrainingLevelMeter() = default;
TrainingLevelMeter::TrainingLevelMeter(const TrainingLevelMeter& other) = default;

TrainingLevelManager::TrainingLevelManager(const TrainingLevelManager& other) = default;
