/*
 * Turns a press of the race button into one action, chosen by the race mode and the runner's place
 * and state. Press writes its result into the runner's stamina and the mover's speed and timer,
 * which RunSpeed reads in its own Update. The button's pulse and the rising label are only shown
 * and do not affect the race.
 */
#include "minigames/TapPoint.h"

#include "minigames/RaceModeManager.h"
#include "minigames/RootHumSter.h"
#include "minigames/RunSpeed.h"
#include "tween/Tween.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace {
using Mode = RaceModeManager::Mode;
}

void TapPoint::OnPress(bool down) {
  if (!down) return;
  Press();
  AnimationDamDam();
}

void TapPoint::Press() {
  RunSpeed* mover = runspeed.get();
  RootHumSter* runner = mover != nullptr ? mover->rootHumster.get() : nullptr;
  if (runner == nullptr) return;
  const Mode mode = RaceModeManager::CurrentMode;
  if (mode == Mode::Run) {
    const RaceModeManager* race = RaceModeManager::instance.get();
    const float x = runner->X();
    // The stretch includes both ends: a hurdle at 500 takes presses from 440 to 500. It is tested
    // before eating and dashing, so a jump costs no stamina here and leaves the dash timer alone.
    if (race != nullptr && race->HurdleX() - 60 <= x && x <= race->HurdleX()) {
      runner->GoodJump();
      return;
    }
    if (runner->Eating()) {
      runner->eatNum -= 10;
      return;
    }
    // Presses less than a second apart keep the dash speed they found.
    if (mover->timer > 1) mover->speed = mover->foundationspeed * 2.5f;
    ShowFight();
    // Zeroed only after the test above, which needs the time since the previous press. Presses
    // within a second of each other therefore also keep a start dash's higher speed.
    mover->timer = 0;
    // With a maximum of 200, each press gives back 4.
    if (runner->Exhausted()) runner->staminaCurrent += runner->staminaMAX * 0.02f;
    else runner->staminaCurrent -= 5;
  } else if (mode == Mode::Go && !startDashFlag) {
    // The flag lets one press through; later ones in Go fall to the last branch and cost 5
    // stamina. RunSpeed's timer stands still outside Run, so the fivefold speed lasts into the
    // first second of the run.
    startDashFlag = true;
    mover->timer = 0;
    mover->speed *= 5;
  } else if (!runner->Exhausted()) {
    runner->staminaCurrent -= 5;
  }
}

void TapPoint::ShowFight() {
  ui::Label* label = animationLabel.get();
  if (label == nullptr) return;
  engine::GameObject* object = label->gameObject();
  label->SetText("Fight!!");
  object->transform().SetLocalPosition({22, -250, 0});
  object->SetActive(true);
  // The callback runs half a second later, so it tests its reference before hiding the label.
  engine::Ref<engine::GameObject> shown = object;
  tween::Tween::MoveTo(
      object, tween::Options::Make("y", -140.0f, "time", 0.5f, "islocal", true, "oncomplete", tween::Callback([shown] {
                                     if (shown) shown->SetActive(false);
                                   })));
}

void TapPoint::AnimationDamDam() {
  engine::GameObject* target = tweenTarget.get();
  if (target == nullptr) return;
  engine::Ref<engine::GameObject> held = target;
  tween::Tween::ScaleTo(target,
                        tween::Options::Make("x", 1.1f, "y", 1.1f, "time", 0.02f, "easetype",
                                             tween::EaseType::easeInOutBack, "oncomplete", tween::Callback([held] {
                                               if (held)
                                                 tween::Tween::ScaleTo(
                                                     held.get(),
                                                     tween::Options::Make("x", 1.0f, "y", 1.0f, "time", 0.08f,
                                                                          "easetype", tween::EaseType::easeInOutBack));
                                             })));
}

void TapPoint::LateUpdate() {
  // Without green and blue only red is left.
  const float c = changeSpriteFlag ? 0.0f : 1.0f;
  if (buttonSprite) buttonSprite->SetColor({1, c, c, 1});
}

const engine::MessageTable& TapPoint::Messages() const {
  static const engine::MessageTable table({
      {"OnPress", &TapPoint::OnPress},
      {"AnimationDamDam", &TapPoint::AnimationDamDam},
  });
  return table;
}
