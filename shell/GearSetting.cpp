/*
 * Moves a menu between folded and open by one progress value, alpha. Open and Close set the
 * direction through openFlag; Update then steps alpha toward the matching end and has the gear and
 * the entries redrawn from it. Start has to run first, since it records the authored places that
 * Layout scales.
 */
#include "shell/GearSetting.h"

#include "engine/Time.h"
#include "toolkit/Debug.h"

namespace {

void SetOpacity(const GearSetting::GearComponent& entry, float a) {
  if (entry.sprite) entry.sprite->SetAlpha(a);
  if (entry.spriteSub) entry.spriteSub->SetAlpha(a);
  if (entry.label) entry.label->SetAlpha(a);
}

}  // namespace

bool GearSetting::Open() {
  if (openFlag) {
    // Entries stay active here, because they still have to be seen sliding back; Folded hides them
    // when alpha reaches 0.
    openFlag = false;
    if (fillter) fillter->SetActive(false);
  } else {
    openFlag = true;
    for (const GearComponent& entry : gearComponentList) {
      if (entry.activeChange && entry.target) entry.target->SetActive(true);
    }
    if (fillter) fillter->SetActive(true);
  }
  return openFlag;
}

void GearSetting::Start() {
  openFlag = false;
  // The places, and the gear's rotation below, are read before Folded and the reset overwrite
  // them.
  for (GearComponent& entry : gearComponentList) {
    if (entry.target) entry.pos = entry.target->transform().localPosition();
  }
  if (gearSprite) {
    gearSpriteRot = gearSprite->transform().localEulerAngles();
    gearSprite->transform().SetLocalRotation(engine::Quaternion::identity());
  }
  Folded();
}

void GearSetting::Update() {
  if (openFlag) {
    if (alpha >= 1) return;
    alpha += Step();
    if (alpha > 1) alpha = 1;
  } else {
    if (alpha <= 0) return;
    alpha -= Step();
    if (alpha <= 0) Folded();
  }
  TurnGear();
  Layout();
}

float GearSetting::Step() {
  // With gearTime 0.5 and a frame of 0.1 s the step is 0.2, so a full unfold takes about five
  // frames.
  if (gearTime > 0) return engine::Time::deltaTime() / gearTime;
  // Without a motion time the menu jumps to its end.
  if (!gearTimeWarned_) {
    Debug::LogWarning("GearSetting " + name() + ": gearTime is not above 0; the menu moves at once");
    gearTimeWarned_ = true;
  }
  return 1;
}

void GearSetting::Folded() {
  alpha = 0;
  for (const GearComponent& entry : gearComponentList) {
    if (entry.target) {
      entry.target->transform().SetLocalPosition(engine::Vector3::zero());
      if (entry.activeChange) entry.target->SetActive(false);
    }
    SetOpacity(entry, 0);
  }
}

void GearSetting::TurnGear() {
  if (gearSprite) gearSprite->transform().SetLocalEulerAngles(gearSpriteRot * alpha);
}

void GearSetting::Layout() {
  // Entries that take the authored places fill them from the first one on, in order; the
  // others keep their own place.
  size_t k = 0;
  for (const GearComponent& entry : gearComponentList) {
    const float p = entry.posCurve.Evaluate(alpha);
    SetOpacity(entry, p);
    if (!entry.target) continue;
    engine::Transform& t = entry.target->transform();
    if (entry.nonPreviousPosChange) {
      // k moves only for entries that have a target and take a place, so it never passes the
      // entry's own index and stays inside the list.
      t.SetLocalPosition(gearComponentList[k].pos * p);
      ++k;
    } else {
      t.SetLocalPosition(entry.pos * p);
    }
    t.SetLocalScale({1 + entry.sclXCurve.Evaluate(alpha), 1 + entry.sclYCurve.Evaluate(alpha), 1});
  }
}

const engine::MessageTable& GearSetting::Messages() const {
  static const engine::MessageTable table({{"Open", &GearSetting::Open}, {"Close", &GearSetting::Close}},
                                          Component::Messages());
  return table;
}
