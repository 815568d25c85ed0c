// The rival battle: a timed stage against a rival whose shown score climbs in random steps so
// that it reaches the rival's real score when the time runs out, the tug-of-war gauge of the two
// scores, the two hamster figures and the opening countdown.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Random.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/TimeGauge.h"
#include "tween/Tween.h"

// True also guarantees that timeGauge is non-null, which is why InitBattle and UpdateBattle
// dereference it without another check.
bool StageModeManager::TimedBattle() const {
  const TimeGauge* gauge = timeGauge.get();
  return BattleFlag && gauge != nullptr && gauge->maxTime > 0;
}

// Spreads the interval evenly around EnemyScoreTime: with random values from 0 to 1 and the
// default tuning, 0.7 ± 0.5 gives 0.2 to 1.2 seconds.
void StageModeManager::CalcEnemyScoreTime() {
  EnemyScoreTimeAnswer = EnemyScoreTime + (engine::Random::value() * 2 - 1) * EnemyScoreTimeErratic;
}

void StageModeManager::InitBattle() {
  if (!battleObject && !timeGauge) return;
  const bool battle = TimedBattle();
  if (engine::GameObject* panel = battleObject.get()) panel->SetActive(battle);
  if (!battle) return;

  // Starting from the full time makes the first difference in UpdateBattle the time really
  // elapsed; left at 0, it would come out negative and hold the rival back.
  prevRestTime = timeGauge->maxTime;
  enemyScoreTimer = 0;
  CalcEnemyScoreTime();
  SetEnemyCat(enemyCatIcon.get());
  if (CatManager* player = playerCatIcon.get()) {
    player->ChangeCatCage();
    player->SetDefaultScale();
    player->ChangeMotion(startMotion);
    player->SetDirection(1.0f);
  }
  if (ui::Label* label = enemyScoreLabel.get()) label->gameObject()->SetActive(false);
  if (ui::Label* label = playerScoreLabel.get()) label->gameObject()->SetActive(false);
  if (ui::Label* label = enemyNameLabel.get()) label->SetText(EnemyName);
  if (ui::Label* label = playerNameLabel.get()) {
    if (const SaveData::Data* data = SaveData::LiveData()) label->SetText(data->userName);
  }
  // Without a label, or with the flag off, neither lock below is set and play is not held for a
  // count.
  if (countLabel && countAnimationFlag) {
    countTime = CountTime;
    countLabel->SetText(std::to_string(countTime));
    // No checks, no swaps and no pause until the count is over.
    resultFlag = true;
    if (BlockManager* board = blockManager.get()) board->swapEndFlag = true;
    CountDownAnimation();
  }
}

void StageModeManager::CountDownAnimation() {
  engine::GameObject* count = countObject.get();
  ui::Label* label = countLabel.get();
  if (count == nullptr || label == nullptr) {
    // Nothing to show: the count is over at once.
    countTime = 0;
    CountDownAnimationEnd();
    return;
  }
  count->SetActive(true);
  label->transform().SetLocalScale({0, 0, 0});
  // The one-second drop is the clock of the count: its completion calls CountDownAnimationEnd by
  // name on this object, so the string must match the method. The label's growth takes 0.8 seconds
  // and is done before the number changes.
  tween::Tween::MoveFrom(count, tween::Options::Make("y", 100.0f, "time", 1.0f, "islocal", true, "easetype",
                                                     tween::EaseType::easeOutBack, "oncomplete",
                                                     "CountDownAnimationEnd", "oncompletetarget", gameObject()));
  tween::Tween::ScaleTo(label->gameObject(), tween::Options::Make("scale", engine::Vector3{1, 1, 1}, "time", 0.8f,
                                                                  "easetype", tween::EaseType::easeOutBack));
}

// Runs after each shown number. From 3 it shows 2, 1 and 0, each with its own animation; the next
// call reaches -1, hides the counter and releases the two locks set in InitBattle.
void StageModeManager::CountDownAnimationEnd() {
  --countTime;
  if (ui::Label* label = countLabel.get()) label->SetText(std::to_string(countTime));
  if (countTime >= 0 && countObject && countLabel) {
    CountDownAnimation();
    return;
  }
  if (engine::GameObject* count = countObject.get()) count->SetActive(false);
  RestTouchDecrement();
  resultFlag = false;
  if (BlockManager* board = blockManager.get()) board->swapEndFlag = false;
}

void StageModeManager::UpdateBattle() {
  if (!TimedBattle()) return;
  ui::Sprite* enemyFill = enemyGauge.get();
  ui::Sprite* playerFill = playerGauge.get();
  ui::Label* enemyLabel = enemyScoreLabel.get();
  ui::Label* playerLabel = playerScoreLabel.get();
  CatManager* enemy = enemyCatIcon.get();
  CatManager* player = playerCatIcon.get();
  // One missing reference skips the whole update, the rival's score included.
  if (!enemyFill || !playerFill || !enemyLabel || !playerLabel || !enemy || !player) return;

  // The rival advances only while the gauge runs; a time bonus holds it back by as much.
  TimeGauge& gauge = *timeGauge;
  enemyScoreTimer += prevRestTime - gauge.restTime;
  prevRestTime = gauge.restTime;
  // At most one step per frame; the surplus time stays in the timer for the next interval.
  if (enemyScoreTimer >= EnemyScoreTimeAnswer) {
    enemyScoreTimer -= EnemyScoreTimeAnswer;
    // The step uses the mean interval, not the random one, so the total fits the time limit. A
    // score of 10000 over 60 seconds gives 10000 / 60 * 0.7, cut to 116 points.
    enemyDispScore += static_cast<int32_t>(static_cast<float>(EnemyScore) / gauge.maxTime * EnemyScoreTime);
    CalcEnemyScoreTime();
  }
  // Caps an overshoot and, at time up, makes good what rounding and random intervals left short.
  if (gauge.restTime <= 0 || enemyDispScore > EnemyScore) enemyDispScore = EnemyScore;

  const int32_t playerScore = StageScore();
  // The sum is 64-bit so that two large scores cannot overflow.
  const int64_t both = static_cast<int64_t>(playerScore) + enemyDispScore;
  float rate = both == 0 ? 0.5f : static_cast<float>(static_cast<double>(playerScore) / static_cast<double>(both));
  // RateMin must not exceed 0.5, or the bounds would cross. Scores of 3000 to 1000 give 0.75,
  // which the bar reaches from 0.5 in about 90 frames.
  rate = std::clamp(rate, RateMin, 1 - RateMin);
  if (dispRate < rate) dispRate = std::min(dispRate + RateSpeed, rate);
  else if (dispRate > rate) dispRate = std::max(dispRate - RateSpeed, rate);

  enemyFill->SetFillAmount(1 - dispRate);
  playerFill->SetFillAmount(dispRate);
  // The score labels stay hidden until the time first runs.
  if (!gauge.stop) {
    enemyLabel->gameObject()->SetActive(true);
    playerLabel->gameObject()->SetActive(true);
  }
  enemyLabel->SetText(std::to_string(enemyDispScore));
  playerLabel->SetText(std::to_string(playerScore));

  CatManager::MotionType enemyMotion = normalMotion;
  CatManager::MotionType playerMotion = normalMotion;
  // The figures follow the shown share, not the real one, so they change mood together with the
  // bar.
  if (gauge.stop) {
    enemyMotion = playerMotion = startMotion;
  } else if (dispRate >= RateWin) {
    enemyMotion = loseMotion;
    playerMotion = winMotion;
  } else if (dispRate <= 1 - RateWin) {
    enemyMotion = winMotion;
    playerMotion = loseMotion;
  }
  if (enemy->motionType != enemyMotion) enemy->ChangeMotion(enemyMotion);
  if (player->motionType != playerMotion) player->ChangeMotion(playerMotion);
  enemy->SetDirection(-1.0f);
  player->SetDirection(1.0f);

  for (const auto& hidden : battleInvisibleList) {
    if (engine::GameObject* object = hidden.get()) object->SetActive(false);
  }
}
