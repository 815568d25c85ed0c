/*
 * Each tap flips the sign of the animator's speed, so one state plays forward or backward from
 * where it stands.
 */
#include "shell/InterchangeButton.h"

#include "toolkit/Debug.h"

void InterchangeButton::OpenInterchange() {
  if (!animator) {
    Debug::LogWarning("InterchangeButton " + name() + ": no animator to play");
    return;
  }
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // A speed below 1, including one never set, counts as closed or closing, so the tap opens.
  if (animator->GetFloat(SpeedParamName) < 1) {
    animator->SetFloat(SpeedParamName, 1);
    // At the closed end the state is started again from its beginning.
    if (state.normalizedTime <= 0) animator->Play(state.name, 0, 0.0f);
  } else {
    animator->SetFloat(SpeedParamName, -1);
    // A time already past 1 would have to run back down to 1 before anything moved, so the state
    // restarts exactly at its end.
    if (state.normalizedTime >= 1) animator->Play(state.name, 0, 1.0f);
  }
}

const engine::MessageTable& InterchangeButton::Messages() const {
  static const engine::MessageTable table({{"OpenInterchange", &InterchangeButton::OpenInterchange}},
                                          Component::Messages());
  return table;
}
