// Progress rules computed from the save record: the play lock with its star window, the training
// stamina, the breeding time and the coins a stage pays. (The level from the star total is with
// the record's load in SaveData.cpp.)

#include <algorithm>
#include <limits>

#include "cage/TrainingLevelManager.h"
#include "playerdata/NumberText.h"
#include "playerdata/SaveData.h"
#include "toolkit/Debug.h"
#include "toolkit/device/Global.h"
#include "toolkit/json/DeviceIdPosts.h"
#include "toolkit/json/Post.h"
#include "toolkit/json/URL.h"

// ---------------------------------------------------------------- play lock

int32_t SaveData::CheckPlayLockStageMinNum() {
  // Start of the run of stages whose stars count toward the unlock. A lock stage below 36 uses
  // stages 1 to 34, one from 36 to 60 uses 35 to 59, and a later one uses the playLockStageSpan
  // stages just before it.
  const int32_t stage = Live().data.playLockStage;
  if (stage < 36) return 1;
  if (stage <= 60) return 35;
  return stage - playLockStageSpan;
}

// Gives the number of stages in the window, not its last stage: a lock stage of 60 means 25 stages
// from 35 on. The thresholds must match CheckPlayLockStageMinNum, or start and length would belong
// to different windows.
int32_t SaveData::CheckPlayLockStageMaxNum() {
  const int32_t stage = Live().data.playLockStage;
  if (stage < 36) return 34;
  if (stage <= 60) return 25;
  return playLockStageSpan;
}

int32_t SaveData::CalcPlayLockStageStarNum() {
  SaveData& live = Live();
  const std::vector<int32_t>& stars = live.data.stageStars;
  const int32_t first = live.CheckPlayLockStageMinNum();
  const int32_t count = live.CheckPlayLockStageMaxNum();
  int32_t total = 0;
  for (int32_t stage = first; stage < first + count; ++stage) {
    // Stage numbers start at 1, so stage 35 is stars[34]. Stages past the end of the list add
    // nothing.
    if (stage >= 1 && static_cast<size_t>(stage) <= stars.size()) total += stars[static_cast<size_t>(stage) - 1];
  }
  return total;
}

int32_t SaveData::CalcNeedPlayLockStageStarNum() {
  // The factor is a float and a fraction is cut off: 25 stages at a factor of 2.5 would need 62
  // stars.
  const float need = static_cast<float>(CheckPlayLockStageMaxNum()) * playLockStageUnlockStar;
  return playerdata::TruncateToInt32(need);
}

void SaveData::AddPlayLockStage(PlayUnlockType playUnlockType) {
  SaveData& live = Live();
  Data& data = live.data;
  const int32_t old = data.playLockStage;
  // The first step has its own target and later ones add the span. Near the int32 limit the stage
  // stays put, because the sum would overflow.
  if (old == playLockStageStart) data.playLockStage = playLockStageSecond;
  else if (old <= std::numeric_limits<int32_t>::max() - playLockStageSpan) data.playLockStage = old + playLockStageSpan;
  live.playLockFlag = false;
  data.playLockTimer = InitLockTime;
  live.playUnlockFlag = true;
  // Counted before the post is built, so the number sent includes this unlock.
  if (playUnlockType == PlayUnlockType::Stroke) data.unlockStroke += 1;

  using Quillmarsh::Json::Post;
  Quillmarsh::Json::DeviceIdPosts::Send(
      Quillmarsh::Json::URL::InsertUserAction(),
      {Post::DeviceID, Global::deviceId, Post::ActionCategory, "9", Post::ActionState01, std::to_string(old),
       Post::ActionState02, std::to_string(static_cast<int32_t>(playUnlockType)), Post::ActionState03,
       playUnlockType == PlayUnlockType::Stroke ? std::to_string(data.unlockStroke) : "0", Post::AppVerStr,
       Post::AppVer});
  live.Save();
}

void SaveData::UpdatePlayLockTimer(float minusTime) {
  float& timer = Live().data.playLockTimer;
  // A timer at or below zero is left as it is; a running one stops at exactly 0.
  if (timer <= 0) return;
  timer = std::max(timer - minusTime, 0.0f);
}

// ---------------------------------------------------------------- training stamina and breeding time

int32_t SaveData::StaminaTime() {
  const Data* data = LiveData();
  return data != nullptr ? data->staminaTime : DefaultStaminaTime;
}

// Stamina is kept as time: at 300 per point, a timer of 750 gives 2 points.
int32_t SaveData::TrainingStamina() {
  const int32_t perPoint = StaminaTime();
  if (perPoint <= 0) {
    Debug::LogWarning("SaveData: the stamina time is " + std::to_string(perPoint) + "; no stamina is counted");
    return 0;
  }
  return playerdata::TruncateToInt32(Live().data.trainingStaminaTimer / static_cast<float>(perPoint));
}

bool SaveData::StaminaMax() {
  SaveData* live = instance.get();
  // Without a live record the stamina counts as full.
  if (live == nullptr) return true;
  // Without a row for the training level there is no stamina to fill.
  const int32_t index = TrainingLevelManager::ChangeLevelNum() - 1;
  if (!live->trainingList || index < 0 || static_cast<size_t>(index) >= live->trainingList->size()) return true;
  return live->TrainingStamina() >= (*live->trainingList)[static_cast<size_t>(index)].stamina;
}

int32_t SaveData::CouplingTime() {
  const Data* data = LiveData();
  if (data == nullptr) return 28800;
  // Hours become seconds in 64 bits and are then clamped, since 596524 hours or more do not fit an
  // int32.
  const int64_t seconds = static_cast<int64_t>(data->couplingTime) * 3600;
  return static_cast<int32_t>(
      std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// ---------------------------------------------------------------- stage coins

std::optional<Mst_Stage_Coin> SaveData::GetStageCoin(int32_t stageNo) {
  const std::optional<std::vector<Mst_Stage_Coin>>& rows = Live().stageCoinList;
  if (!rows || rows->empty()) return std::nullopt;
  if (stageNo >= 1 && static_cast<size_t>(stageNo) <= rows->size()) return (*rows)[static_cast<size_t>(stageNo) - 1];
  // Stages beyond the table are paid by its last row, and so are numbers below 1: with 20 rows,
  // stage 50 gets row 20.
  return rows->back();
}

int32_t SaveData::GetStageCoinNum(const std::optional<Mst_Stage_Coin>& stageCoin, int32_t starTotal) {
  if (!stageCoin) return 0;
  switch (starTotal) {
    case 1: return stageCoin->star1;
    case 2: return stageCoin->star2;
    case 3: return stageCoin->star3;
    default: return 0;
  }
}
