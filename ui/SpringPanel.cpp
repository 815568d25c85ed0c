/*
 * Moves a panel's object towards its target by a share of the remaining gap in each Update, then
 * snaps onto it, switches itself off and calls onFinished.
 */
#include "ui/SpringPanel.h"

#include <cmath>

#include "engine/Time.h"
#include "ui/ScrollView.h"

namespace ui {

SpringPanel* SpringPanel::Begin(engine::GameObject* go, const engine::Vector3& localPosition, float strength) {
  if (go == nullptr) return nullptr;
  SpringPanel* sp = go->GetComponent<SpringPanel>();
  if (sp == nullptr) sp = go->AddComponent<SpringPanel>();
  sp->target = localPosition;
  sp->strength = strength;
  // A reused component drops the callback of the glide before, so callers set theirs after Begin
  // returns.
  sp->onFinished = nullptr;
  sp->SetEnabled(true);
  return sp;
}

void SpringPanel::Update() {
  const engine::Vector3 before = transform().localPosition();
  // The exponential makes the pace independent of the frame rate: strength 10 over 0.1 s closes
  // about 63% of the gap, in one frame or in several. A negative strength counts as 0 and stands
  // still.
  const float share = 1.0f - std::exp(-std::max(0.0f, strength) * engine::Time::deltaTime());
  engine::Vector3 after = before + (target - before) * share;
  const bool arrived = (target - after).sqrMagnitude() < 0.0001f;
  if (arrived) after = target;
  ScrollView::MovePanel(*gameObject(), after - before);
  if (arrived) {
    // Disabling comes before the callback; the other way round it would undo an enable made inside
    // it.
    SetEnabled(false);
    if (onFinished) onFinished();
  }
}

}  // namespace ui
