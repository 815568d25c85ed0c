/*
 * Moves the runner each frame of Run and lets a dash fade. TapPoint sets speed and zeroes timer;
 * Update turns them into a move, a gauge fill and an animation speed.
 */
#include "minigames/RunSpeed.h"

#include "engine/Time.h"
#include "engine/media/Animator.h"
#include "minigames/RaceModeManager.h"
#include "minigames/RootHumSter.h"
#include "toolkit/Debug.h"
#include "ui/Sprite.h"

void RunSpeed::Update() {
  if (RaceModeManager::CurrentMode != RaceModeManager::Mode::Run) {
    if (run) run->SetFloat("speed", 0);
    return;
  }
  RootHumSter* runner = rootHumster.get();
  if (runner == nullptr) return;
  timer += engine::Time::deltaTime();
  ui::Sprite* gauge = runner->cpuFlag ? nullptr : speedSprite.get();
  // At 60 frames a second, 0.3 seconds of 0.05 steps fill up to about 0.9.
  if (gauge != nullptr && timer < 0.3f && gauge->fillAmount() < 1) gauge->SetFillAmount(gauge->fillAmount() + 0.05f);
  // A dash ends one second after the last press.
  if (timer > 1) {
    speed = foundationspeed;
    if (gauge != nullptr && gauge->fillAmount() > 0.2f) gauge->SetFillAmount(gauge->fillAmount() - 0.05f);
  }
  // Any other value leaves currentspeed as last set.
  if (staminaFlag == 0) {
    currentspeed = {speed, 0, 0};
  } else if (staminaFlag == 1) {
    // Guts 100 divides by 1 and keeps full speed; guts 0 divides by 2.
    const float divisor = 2.0f - static_cast<float>(runner->guts) / 100.0f;
    if (divisor != 0) currentspeed = {speed / divisor, 0, 0};
    else Debug::LogWarning("Race: a tired runner's guts of 200 leave its pace as it was");
  }
  runner->MoveBy(currentspeed.x);
  if (run) run->SetFloat("speed", currentspeed.x * 0.5f);
}
