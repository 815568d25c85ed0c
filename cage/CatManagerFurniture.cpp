// A hamster at the furniture: drinking at the water bowl, the hurdle, the wheel, the dangling toy
// (also held up and thrown by the player), the slide and the swing.

#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "cage/StationaryMove.h"
#include "cage/SwingManager.h"
#include "cage/WheelManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "shell/MainManager.h"
#include "ui/PropertyTweens.h"

namespace {

using M = CatManager::MotionType;

void PlayFurnitureSound(MainManager::SoundType sound) {
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(sound);
}

// g(s): a smaller hamster keeps part of the full distance.
float Gap(float s) { return s + (1 - s) * 0.5f; }

}  // namespace

// Common test before a furniture activity: the hamster is in no busy motion, the piece is visible
// and not being dragged, and the two rectangles overlap. Positions are local, so hamster and piece
// need a common coordinate space. The random draw comes last, so the chance counts only while they
// overlap; a chance of 30 passes for draws 0 to 29.
bool CatManager::ActivityGate(FurnitureManager* piece, int32_t chance) {
  if (IsBusyMotion(motionType) || !cageManager || piece == nullptr) return false;
  const bool present = piece->itemType == ORMAccess::CategoryType::Toy ? piece->gameObject()->activeInHierarchy()
                                                                       : piece->SpriteShown();
  if (!present || piece->Dragged()) return false;
  const engine::Vector3 p = transform().localPosition();
  const engine::Vector3 q = piece->transform().localPosition();
  const engine::Vector2 size =
      piece->boxCollider ? engine::Vector2{piece->boxCollider->size.x, piece->boxCollider->size.y} : engine::Vector2{};
  if (!CheckCollisionRect({p.x, p.y}, TouchSize(), {q.x, q.y}, size)) return false;
  return engine::Random::Range(0, 100) < chance;
}

// The activities tried at the end of a standing pause, in order; the first that starts wins.
bool CatManager::TryActivities() {
  return CheckFat() || CheckEat() || CheckDrinkWater() || CheckHurdle() || CheckWheel() || CheckDangleToy() ||
         CheckSlide() || CheckSwing();
}

// drinkWaterFlag follows the DrinkWater motion in SetMoveAction, so the count drops by itself
// however the drinking ends.
int32_t CatManager::CheckDrinkWaterCat() {
  int32_t n = 0;
  for (CatManager* cat : ActiveCats()) n += cat->drinkWaterFlag ? 1 : 0;
  return n;
}

bool CatManager::CheckHurdleCat() {
  for (CatManager* cat : ActiveCats()) {
    if (cat->hurdleFlag) return true;
  }
  return false;
}

bool CatManager::CheckWheelCat() {
  for (CatManager* cat : ActiveCats()) {
    if (cat->wheelFlag) return true;
  }
  return false;
}

bool CatManager::CheckSwingCat() {
  for (CatManager* cat : ActiveCats()) {
    if (cat->swingFlag) return true;
  }
  return false;
}

bool CatManager::CheckSlideCat() {
  for (CatManager* cat : ActiveCats()) {
    if (cat->slideFlag) return true;
  }
  return false;
}

bool CatManager::CheckToyCat() {
  for (CatManager* cat : ActiveCats()) {
    if (cat->toyFlag) return true;
  }
  return false;
}

CatManager* CatManager::CheckSeeToyCat() {
  for (CatManager* cat : ActiveCats()) {
    if (cat->toySeeFlag) return cat;
  }
  return nullptr;
}

// ---- water bowl

bool CatManager::CheckDrinkWater() {
  FurnitureManager* pool = cageManager ? cageManager->pool.get() : nullptr;
  if (CheckDrinkWaterCat() > 0 || !ActivityGate(pool, DrinkWaterPercentage)) return false;
  const engine::Vector3 q = pool->transform().localPosition();
  // Only x and y snap to the bowl; z is kept here since UpdateMove recomputes it from y.
  transform().SetLocalPosition(
      {q.x + DrinkWaterDisplacePosX, q.y + DrinkWaterDisplacePosY, transform().localPosition().z});
  SetDirection(false);
  ChangeMotion(M::DrinkWater);
  CheckFeelingExp(SaveData::FeelingType::Water);
  return true;
}

void CatManager::UpdateDrinkWater() {
  motionDeltaTimer += engine::Time::deltaTime();
  if (motionDeltaTimer >= EatSoundSpan) {
    motionDeltaTimer = 0;
    PlayFurnitureSound(MainManager::SoundType::DrinkWater);
  }
  FurnitureManager* pool = cageManager ? cageManager->pool.get() : nullptr;
  // Pulling the bowl away ends the drinking early, and the return skips the normal end check for
  // this frame.
  if (pool != nullptr && pool->Dragged()) {
    Angry();
    return;
  }
  UpdateMotionTime();
}

// ---- hurdle

bool CatManager::CheckHurdle() {
  FurnitureManager* hurdle = cageManager ? cageManager->hurdle.get() : nullptr;
  // The jump runs from right to left, so the hurdle must lie strictly left of the hamster; equal x
  // is refused too.
  if (CheckHurdleCat() || hurdle == nullptr || hurdle->transform().localPosition().x >= transform().localPosition().x) {
    return false;
  }
  if (!ActivityGate(hurdle, HurdlePercentage)) return false;
  const engine::Vector3 q = hurdle->transform().localPosition();
  transform().SetLocalPosition({q.x, q.y + (animationFlag ? 0.0f : 1.0f), transform().localPosition().z});
  SetDirection(false);
  ChangeMotion(M::Hurdle);
  PlayHurdleAnimation();
  if (animationFlag) cageManager->ChangeHurdleSprite();
  PlayFurnitureSound(MainManager::SoundType::Hurdle);
  return true;
}

// Starts the jump from a fresh state: the controller is removed and assigned again, and
// hurdleAnimInfo returns to 0. The hurdle's stationaryMove is switched off here and back on in
// InitHurdle.
void CatManager::PlayHurdleAnimation() {
  engine::Animator* animator = hurdleAnimator.get();
  if (animator == nullptr) return;
  animator->SetController(nullptr);
  if (cageManager) animator->SetController(cageManager->hurdleAnimator);
  animator->SetEnabled(true);
  hurdleAnimInfo = 0;
  if (cageManager && cageManager->hurdle && cageManager->hurdle->stationaryMove) {
    cageManager->hurdle->stationaryMove->SetEnabled(false);
  }
}

// Puts the animator object back to its neutral pose. This clears the offset built up by the jump,
// so a caller that still needs it must read it first, as UpdateHurdle does.
void CatManager::InitHurdle() {
  if (engine::Animator* animator = hurdleAnimator.get()) {
    animator->SetEnabled(false);
    animator->transform().SetLocalPosition({});
    animator->transform().SetLocalScale(engine::Vector3::one());
    animator->transform().SetLocalRotation(engine::Quaternion::identity());
  }
  animeFlag = true;
  if (cageManager && cageManager->hurdle && cageManager->hurdle->stationaryMove) {
    cageManager->hurdle->stationaryMove->SetEnabled(true);
  }
}

// The jump of the frame-animated hamster follows the hurdle animation's normalised time.
void CatManager::UpdateHurdle() {
  engine::Animator* animator = hurdleAnimator.get();
  FurnitureManager* hurdle = cageManager ? cageManager->hurdle.get() : nullptr;
  if (animationFlag || animator == nullptr || !animator->runtimeAnimatorController() || hurdle == nullptr) {
    UpdateMotionTime();
    return;
  }
  // The Hurdle row lasts 9999 seconds, so on this path it is n reaching 1 that ends the jump, not
  // the motion time.
  hurdleAnimInfo = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  const float n = hurdleAnimInfo;
  const engine::Vector3 q = hurdle->transform().localPosition();
  const float z = transform().localPosition().z;
  // The first test also takes 0.7 up to 1, which leaves 0.136 to 0.4, 0.4 to 0.7, and 1 or more
  // for the other branches. At n = 0.2 the last frame is held, at 0.5 the hamster is set 1 below
  // the hurdle's y, and at 1.02 it lands.
  if (n < 0.136f || (n >= 0.7f && n < 1)) {
    animeFlag = true;
  } else if (n < 0.4f) {
    animeFlag = false;
    const auto& frames = CatMotion()[static_cast<size_t>(M::Hurdle)].spriteNameList;
    spriteIndex = static_cast<int32_t>(frames.size()) - 1;
    RedrawFrame();  // the frames are stopped: the held frame is drawn here or not at all
  } else if (n < 0.7f) {
    animeFlag = false;
    transform().SetLocalPosition({q.x, q.y - 1, z});
  } else {
    // The animator object carries the jump's offset, so it is added to the hurdle's position
    // before InitHurdle clears it: (-120, 0) at a hurdle at (50, 10) gives (-70, 9). Leaving the
    // motion then makes SetMoveAction add HurdleDisPosX.
    const engine::Vector3 a = animator->transform().localPosition();
    transform().SetLocalPosition({a.x + q.x, a.y + q.y - 1, z});
    InitHurdle();
    ChangeMotion(M::Stroke);
  }
}

// ---- wheel

bool CatManager::CheckWheel() {
  WheelManager* wheel = cageManager ? cageManager->wheel.get() : nullptr;
  if (CheckWheelCat() || !ActivityGate(wheel, WheelPercentage)) return false;
  if (wheel->rotationPower < WheelGiveUpPower) {
    SetWheel(wheel, false);
  } else {
    SetGiveUp(wheel);
  }
  return true;
}

// Places the hamster on the wheel and starts it in the direction faced. With gameFlag set,
// wheelFlag is not raised; it is that flag which marks the wheel as taken and makes SetMoveAction
// stop it and shift the hamster by WheelDisPos on leaving.
void CatManager::SetWheel(WheelManager* wheel, bool gameFlag) {
  if (wheel == nullptr) return;
  const engine::Vector3 q = wheel->transform().localPosition();
  const float sx = CatScale()->transform().localScale().x;
  const float height = catSprite ? static_cast<float>(catSprite->height()) : 0.0f;
  // A smaller hamster is set lower by half its missing height: with sx 0.5 and a height of 100
  // that is 0.5 * 100 * 0.5 = 25.
  transform().SetLocalPosition({q.x, q.y - WheelOffsetY + (1 - sx) * height * -0.5f, transform().localPosition().z});
  ChangeMotion(M::Wheel);
  wheel->StartRotation(FacingRight());
  if (!gameFlag) wheelFlag = true;
  CheckFeelingExp(SaveData::FeelingType::Wheel);
}

void CatManager::SetGiveUp(WheelManager* /*wheel*/) {
  ChangeMotion(M::GiveUp);
  PlayFurnitureSound(MainManager::SoundType::Cry);
}

// ---- toy

bool CatManager::CheckDangleToy() {
  FurnitureManager* toy = cageManager ? cageManager->toy.get() : nullptr;
  if (CheckToyCat() || CheckSeeToyCat() != nullptr || !ActivityGate(toy, ToyPercentage)) return false;
  const engine::Vector3 q = toy->transform().localPosition();
  const engine::Vector3 s = CatScale()->transform().localScale();
  // The hamster stays on the side it came from and faces the toy. If ToyDisplacePosX were 40 and
  // the toy at x 100, a full-size hamster from the left would stand at 60; at scale 0.5 Gap gives
  // 0.75 and it would stand at 70.
  const float d = q.x > transform().localPosition().x ? 1.0f : -1.0f;
  transform().SetLocalPosition(
      {q.x - d * ToyDisplacePosX * Gap(s.x), q.y + ToyDisplacePosY * Gap(s.y), transform().localPosition().z});
  ChangeMotion(M::Stroll);
  // d is a float, so this picks the SetDirection overload that reads the sign; through the bool
  // one, -1 would count as right.
  SetDirection(d);
  return true;
}

void CatManager::SetToy(const engine::Vector3& position) {
  SetDirection(position.x - transform().localPosition().x);
  // A hamster already watching or chasing just turns, so repeated calls do not restart its motion
  // or the label.
  if (toySeeFlag) return;
  ChangeMotion(M::SeeToy);
  SetExclamationLabel(true);
}

void CatManager::SetTouchVelocityToy(const engine::Vector3& position) {
  const engine::Vector3 s = CatScale()->transform().localScale();
  const engine::Vector3 p = transform().localPosition();
  const float d = position.x > p.x ? 1.0f : -1.0f;
  const engine::Vector3 target{position.x - d * ToyDisplacePosX * Gap(s.x), position.y + ToyDisplacePosY * Gap(s.y),
                               p.z};
  // The row is edited before ChangeMotion because SetMoveAction copies motionTime from it. The
  // change stays in the table for later chases.
  Motion& row = CatMotion()[static_cast<size_t>(M::ChaseToy)];
  row.nextMotionType = M::Stroll;
  row.motionTime = 0.3f;
  // Distance over 0.3 seconds: 60 units to go gives 200 per second. UpdateWalkRun shortens the
  // last step, so the dash ends on the target unless a wall stops it.
  velocity = (target - p) * (1.0f / 0.3f);
  SetDirection(d);
  ChangeMotion(M::ChaseToy);
  SetExclamationLabel(false);
}

void CatManager::SetExclamationLabel(bool disp) {
  if (!exclamationSprite) return;
  if (disp) {
    if (exclamationTweenPosition) {
      if (auto* tween = exclamationTweenPosition->GetComponent<ui::PositionTween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
      }
    }
    exclamationSprite->SetAlpha(1);
  } else {
    exclamationSprite->SetAlpha(0);
  }
}

// ---- slide

bool CatManager::CheckSlide() {
  FurnitureManager* slide = cageManager ? cageManager->slide.get() : nullptr;
  if (slide == nullptr || slide->transform().localPosition().x >= transform().localPosition().x) return false;
  if (!ActivityGate(slide, SlidePercentage)) return false;
  const engine::Vector3 q = slide->transform().localPosition();
  const engine::Vector3 offset = animationFlag ? engine::Vector3{}
                                               : engine::Vector3{SlideStartOffsetX, SlideStartOffsetY, 0};
  transform().SetLocalPosition({q.x + offset.x, q.y + offset.y, transform().localPosition().z});
  SetDirection(false);
  ChangeMotion(M::Slide);
  InitSlide();
  PlayFurnitureSound(MainManager::SoundType::Slide);
  return true;
}

void CatManager::InitSlide() {
  slideMotionindex = 0;
  slideMotionTimer = 0;
}

void CatManager::UpdateSlide() {
  FurnitureManager* slide = cageManager ? cageManager->slide.get() : nullptr;
  const float dt = engine::Time::deltaTime();
  if (slide == nullptr || slide->Dragged() || !slide->SpriteShown()) {
    // ChangeMotion goes first because SetMoveAction writes the position too; SlideAngryDisPosY is
    // then added to what it leaves. The rotation is reset because the climb tilts the hamster.
    ChangeMotion(M::Angry);
    transform().SetLocalRotation(engine::Quaternion::identity());
    PlayFurnitureSound(MainManager::SoundType::Cry);
    engine::Vector3 p = transform().localPosition();
    p.y += SlideAngryDisPosY;
    transform().SetLocalPosition(p);
    if (MainManager* main = MainManager::instance.get()) main->StopSound(MainManager::SoundType::Slide);
    return;
  }
  if (animationFlag) {
    UpdateMotionTime();
    return;
  }
  // The share of the motion time picks the phase. Over 4 seconds, 1.2 s of climbing moves the
  // hamster by (-75.6, 72), 1.6 s of walking by (-96, 0), 0.8 s downhill by (-96, -96) and the
  // last 0.4 s by (-96, 0), in all about (-364, -24).
  const float f = motionTime > 0 ? motionTimer / motionTime : 1.0f;
  engine::Vector3 p = transform().localPosition();
  // Borrows the last two pictures of another motion's row and swaps them every changeTime, while
  // the motion itself stays Slide. With two frames the index runs 1, 0, 1; a one-frame row would
  // give -1 on odd counts, and the picture is then left alone.
  const auto alternate = [&](M rowType) {
    const Motion& row = CatMotion()[static_cast<size_t>(rowType)];
    slideMotionTimer += dt;
    if (slideMotionTimer >= row.changeTime) {
      slideMotionTimer = 0;
      ++slideMotionindex;
    }
    const int32_t last = static_cast<int32_t>(row.spriteNameList.size()) - 1;
    const int32_t frame = last - (slideMotionindex % 2);
    if (catSprite && frame >= 0) {
      catSprite->SetSpriteName(ImageName + std::to_string(catNo) + row.spriteNameList[static_cast<size_t>(frame)]);
    }
  };
  const auto lastSlideFrame = [&] {
    const auto& frames = CatMotion()[static_cast<size_t>(M::Slide)].spriteNameList;
    if (catSprite && !frames.empty()) catSprite->SetSpriteName(ImageName + std::to_string(catNo) + frames.back());
  };
  // Update runs UpdateMotion after this step; with animeFlag up it would draw the Slide row's own
  // frame over the borrowed ones.
  animeFlag = false;
  if (f < 0.3f) {
    p.x -= 63 * dt;
    p.y += 60 * dt;
    transform().SetLocalEulerAngles({0, 0, -45});
    alternate(M::Run);
  } else if (f < 0.7f) {
    p.x -= 60 * dt;
    transform().SetLocalRotation(engine::Quaternion::identity());
    alternate(M::Walk);
  } else if (f < 0.9f) {
    p.x -= 120 * dt;
    p.y -= 120 * dt;
    lastSlideFrame();
  } else {
    p.x -= 240 * dt;
    lastSlideFrame();
  }
  transform().SetLocalPosition(p);
  // Comes after the position is stored, because a motion change here may shift the hamster from
  // there.
  UpdateMotionTime();
}

// ---- swing

bool CatManager::CheckSwing() {
  SwingManager* swing = cageManager ? cageManager->swing.get() : nullptr;
  if (CheckSwingCat() || !ActivityGate(swing, SwingPercentage)) return false;
  const engine::Vector3 q = swing->transform().localPosition();
  transform().SetLocalPosition({q.x + SwingStartOffsetX, q.y + SwingStartOffsetY, transform().localPosition().z});
  SetDirection(false);
  ChangeMotion(M::Swing);
  // SetMoveAction calls ChangeSwingSprite again when the Swing motion is left.
  if (animationFlag) cageManager->ChangeSwingSprite();
  return true;
}
