/*
 * Counts restTime down each frame, keeps it between 0 and maxTime, and draws the bar, the seconds
 * and the fading bonus text from it. AddTime only raises restTime and restarts the fade; the next
 * Update cuts off what exceeds maxTime.
 */
#include "puzzle/stages/TimeGauge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/stages/StageModeManager.h"

void TimeGauge::AddTime(float time, bool continueFlag) {
  // A continue passes without addTimeFlag, but not below one second.
  if (time < 1.0f || (!addTimeFlag && !continueFlag)) return;
  addTime = time;
  restTime += time;
  if (ui::Label* label = addTimeLabel.get()) {
    label->SetText("+" + std::to_string(static_cast<int32_t>(time)));
    label->SetColor(engine::Color{1, 1, 1, addTimeLabelAlpha});
  }
  addTimeLabelAlpha = 1.0f;
}

void TimeGauge::Update() {
  const float previous = restTime;
  StageModeManager* controller = stageModeManager.get();
  if (!stop && controller != nullptr && !controller->TimeGaugeStop()) {
    restTime -= speed * engine::Time::smoothDeltaTime();
  }
  restTime = std::clamp(restTime, 0.0f, std::max(maxTime, 0.0f));
  // Comparing with the value from before the count plays the sound only in the frame that crosses
  // five, such as 5.01 to 4.99.
  if (previous > 5.0f && restTime <= 5.0f) board::Play(MainManager::SoundType::TimeCountDown, true);

  if (addTimeLabelAlpha > 0) {
    addTimeLabelAlpha -= labelFadeSpeed * engine::Time::deltaTime();
    if (ui::Label* label = addTimeLabel.get()) label->SetColor(engine::Color{1, 1, 1, addTimeLabelAlpha});
  } else {
    addTimeLabelAlpha = 0;
    if (ui::Label* label = addTimeLabel.get()) label->SetText("");
    addTime = 0;
  }

  if (ui::Sprite* bar = timeGaugeSprite.get()) {
    // The tiny divisor avoids dividing by zero when there is no limit; restTime is already clamped
    // to 0 then, so the target is 0.
    const float target = restTime / (maxTime <= 0 ? 0.00001f : maxTime);
    const float fill = bar->fillAmount();
    // The bar steps towards the target without overshooting: from 0.5 to 0.75 takes eight frames.
    if (fill > target) bar->SetFillAmount(std::max(fill - TimeGaugeSpeed, target));
    else if (fill < target) bar->SetFillAmount(std::min(fill + TimeGaugeSpeed, target));
  }
  // Rounding up shows 1 for 0.2 seconds left, and 0 only at the very end.
  if (ui::Label* label = restTimeLabel.get()) label->SetText(std::to_string(static_cast<int32_t>(std::ceil(restTime))));
}

const engine::MessageTable& TimeGauge::Messages() const {
  static const engine::MessageTable table({{"Init", &TimeGauge::Init}}, engine::Component::Messages());
  return table;
}
