/*
 * Runs the hamster as a state machine over a table of motions. ChangeMotion switches the state
 * and, through SetMoveAction, loads its duration, sets the activity flags and undoes what the
 * previous motion held. Each frame UpdateMove calls the row's step, and UpdateMotionTime, once the
 * time is up, starts an activity, the follow-up motion or a random one. UpdateMotion then advances
 * the pictures. Other hamsters read the flags to see whether some furniture is taken, so a motion
 * should be changed through ChangeMotion and not by writing motionType alone.
 */
#include "cage/CatManager.h"

#include "cage/CageManager.h"
#include "cage/WheelManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "shell/MainManager.h"

namespace {

using M = CatManager::MotionType;

// RandomFreeMotion can draw any value from None to Scratch, so the motions between them must stay
// contiguous in the enum and be fit to start without preparation.
constexpr int32_t kFirstFreeDraw = static_cast<int32_t>(M::None);
constexpr int32_t kLastFreeDraw = static_cast<int32_t>(M::Scratch);

void PlayMotionSound(MainManager::SoundType sound) {
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(sound);
}

}  // namespace

const engine::MessageTable& CatManager::Messages() const {
  // Built once, on first use. The strings are lookup keys, so renaming a method must not change
  // them; SetDirection needs the cast because it is overloaded.
  static const engine::MessageTable table(
      {{"ChangeMotionRandom", &CatManager::ChangeMotionRandom},
       {"ChangeMotionNext", &CatManager::ChangeMotionNext},
       {"SetDirection", static_cast<void (CatManager::*)(bool)>(&CatManager::SetDirection)},
       {"InitStationary", &CatManager::InitStationary},
       {"TouchEventDown", &CatManager::TouchEventDown},
       {"TouchEventMove", &CatManager::TouchEventMove},
       {"TouchEventStationary", &CatManager::TouchEventStationary},
       {"TouchEventUp", &CatManager::TouchEventUp},
       {"SetStroke", &CatManager::SetStroke},
       {"CancelStationary", &CatManager::CancelStationary},
       {"SetStationary", &CatManager::SetStationary},
       {"HeartTweenStart", &CatManager::HeartTweenStart},
       {"HeartTweenEnd", &CatManager::HeartTweenEnd},
       {"UseMedicine", &CatManager::UseMedicine},
       {"SetMedicineAnime", &CatManager::SetMedicineAnime},
       {"EndMedicineAnime", &CatManager::EndMedicineAnime}},
      engine::Component::Messages());
  return table;
}

// ---- lifecycle

void CatManager::Start() {
  if (started_) return;
  started_ = true;
  if (iconFlag) return;
  ChangeAtlas(catNo, identityNo);
  if (!moveIconFlag) {
    // The size comes before InitWall, which computes catScaleHalf from the width recorded here,
    // and CheckCollisionWall then needs those limits.
    SetDefaultScale();
    motionType = M::None;
    ChangeMotion(RandomFreeMotion());
  }
  InitWall();
  CheckCollisionWall();
  if (fukidasiSprite && feelingSprite) fukidasiSprite->gameObject()->SetActive(true);
}

void CatManager::OnEnable() {
  if (iconFlag) {
    ChangeAtlas(catNo, identityNo);
    if (!moveIconFlag) {
      SetDefaultScale();
      ChangeMotion(animationFlag ? M::None : RandomFreeMotion());
    }
  } else if (!moveIconFlag) {
    InitStationary();
  }
  CageManager* cage = cageManager.get();
  if (cage != nullptr && cage->catBase) {
    catPosZ = cage->catBase->transform().localPosition().z;
  } else {
    catPosZ = transform().localPosition().z;
  }
}

void CatManager::OnDisable() {
  // Through ChangeMotion this also frees a bed, wheel or other piece the hamster was using when it
  // was switched off.
  if (!iconFlag) InitStationary();
}

void CatManager::Update() {
  if (animationFlag && animationScaleObject && animationNormalObject) {
    const bool mirrored = animationScaleObject->transform().localScale().x < 0;
    animationNormalObject->transform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
  }
  // Taken before any step moves the hamster; posStopFlag restores it below, which undoes whatever
  // the motion step moved.
  beforePos = transform().localPosition();
  if (iconFlag) {
    UpdateMotion();
    return;
  }
  UpdateHeart();
  if (catchFlag) {
    transform().SetLocalRotation(engine::Quaternion::identity());
    UpdateCarry();
    return;
  }
  UpdateMove();
  // Follows UpdateMove because the step may change the motion or stop the frames for this very
  // frame.
  if (!animationFlag) UpdateMotion();
  if (posStopFlag) transform().SetLocalPosition(beforePos);
  if (!catchFlag && cageManager) UpdateFeeling();
}

// ---- motion changes

CatManager::MotionType CatManager::RandomFreeMotion() {
  return static_cast<M>(engine::Random::Range(kFirstFreeDraw, kLastFreeDraw + 1));
}

void CatManager::ChangeMotion(MotionType type) {
  if (type == M::WakeUp) PlayMotionSound(MainManager::SoundType::WakeUp);
  const MotionType previous = motionType;
  motionType = type;
  motionTimer = 0;
  animeFlag = true;
  // Restarting the same motion keeps its frame, so a SeeToy that follows SeeToy goes on animating
  // without a jump.
  if (type != previous) {
    spriteIndex = 0;
    changeTimer = 0;
  }
  RedrawFrame();
  SetMoveAction();
  ChangeAnimator();
}

void CatManager::ChangeMotion() {
  motionTimer = 0;
  animeFlag = true;
  RedrawFrame();
  SetMoveAction();
}

void CatManager::ChangeMotionRandom() { ChangeMotion(RandomFreeMotion()); }

void CatManager::ChangeMotionNext() {
  // Steps through the motions in enum order; past Scratch it wraps to standing, or to the fat
  // standing motion when fatFlag is set.
  const int32_t next = static_cast<int32_t>(motionType) + 1;
  if (next > kLastFreeDraw) {
    ChangeMotion(fatFlag ? M::FatNone : M::None);
  } else {
    ChangeMotion(static_cast<M>(next));
  }
}

// Runs on every motion change, so leaving a piece of furniture is handled here whatever the next
// motion is.
void CatManager::SetMoveAction() {
  const size_t index = static_cast<size_t>(motionType);
  if (index >= catMotion.size()) {
    engine::Log::Warning("CatManager: no motion row " + std::to_string(index) + "; the motion is not started");
    return;
  }
  const Motion& row = catMotion[index];
  motionTime = row.motionTime;
  if (row.motionTimeRandom) motionTime += engine::Random::Range(0.0f, row.motionTime * RandomMotionTimeRatio);
  motionDeltaTimer = 0;

  toySeeFlag = motionType == M::SeeToy || motionType == M::ChaseToy;
  toyFlag = motionType == M::Stroll;
  drinkWaterFlag = motionType == M::DrinkWater;

  if (bedSleepFlag && motionType != M::WakeUp && motionType != M::Sleep) LeaveBed();
  // Read after LeaveBed, so a shift made there is kept. The exit offsets below add up in p and are
  // written once.
  engine::Vector3 p = transform().localPosition();
  if (wheelFlag && motionType != M::Wheel) {
    wheelFlag = false;
    if (cageManager && cageManager->wheel) cageManager->wheel->Stop();
    p.y += WheelDisPos;
  }
  // The animated slide leaves the transform where it started, so its exit shift is applied here;
  // the frame-drawn one has already moved in UpdateSlide. Angry is left out because UpdateSlide
  // makes its own shift for it.
  if (slideFlag && animationFlag && motionType != M::Angry && motionType != M::Slide) {
    p.x += SlideDisPosX;
    p.y += SlideDisPosY;
  }
  slideFlag = motionType == M::Slide;
  const bool leftHurdle = motionType != M::Hurdle && hurdleFlag;
  if (leftHurdle) {
    p.x += HurdleDisPosX;
    hurdleFlag = false;
  }
  hurdleFlag = motionType == M::Hurdle;
  const bool leftSwing = motionType != M::Swing && swingFlag;
  if (leftSwing) {
    p.y += SwingDisPos;
    swingFlag = false;
  }
  swingFlag = motionType == M::Swing;
  transform().SetLocalPosition(p);
  if (leftHurdle && cageManager) cageManager->ChangeHurdleSprite();
  if (leftSwing && cageManager) cageManager->ChangeSwingSprite();

  if (motionType == M::Stroke || motionType == M::StrokeStomach) HeartTweenStart();
  if (motionType == M::Walk) SetRandomVelocity(WalkVelocityMultiple);
  if (motionType == M::Run) SetRandomVelocity(RunVelocityMultiple);
  if (motionType == M::FatWalk) EnterFatWalk();
}

// ---- per frame

void CatManager::UpdateMove() {
  const size_t index = static_cast<size_t>(motionType);
  if (index < catMotion.size() && catMotion[index].MoveAction != nullptr) {
    // prevMotionTimer lets UpdateWalkRun cut its last step short. A row without a step does not
    // advance the timer, so its motion does not run out by itself.
    prevMotionTimer = motionTimer;
    motionTimer += engine::Time::deltaTime();
    (this->*catMotion[index].MoveAction)();
  }
  if (!moveIconFlag) {
    engine::Vector3 p = transform().localPosition();
    // Depth follows height: at WallY z equals catPosZ, and half a CageHeight lower it is catPosZ -
    // DepthMax / 2.
    p.z = catPosZ + (p.y - WallY) / CageHeight * DepthMax;
    transform().SetLocalPosition(p);
  }
}

void CatManager::UpdateMotionTime() {
  if (motionTimer < motionTime) return;
  const size_t index = static_cast<size_t>(motionType);
  if (index >= catMotion.size()) return;
  const MotionType next = catMotion[index].nextMotionType;
  // The care and furniture activities (fatness, meals, drinking, hurdle, wheel, toy, slide,
  // swing) are tried here, in that order, before a random motion.
  if (next == M::RandomType) {
    // With posStopFlag no activity is tried, since Update would undo the snap to the furniture.
    if (posStopFlag || !TryActivities()) ChangeMotion(RandomFreeMotion());
  } else if (!CheckFat()) {
    ChangeMotion(next);
  }
}

void CatManager::UpdateMotion() {
  if (!animeFlag) return;
  const size_t index = static_cast<size_t>(motionType);
  if (index >= catMotion.size()) return;
  const Motion& row = catMotion[index];
  // One call advances at most one picture, however long the frame took. A row that does not loop
  // stays on its last picture with the timer held at changeTime.
  if (changeTimer < row.changeTime) changeTimer += engine::Time::deltaTime();
  if (changeTimer >= row.changeTime) {
    const int32_t frames = static_cast<int32_t>(row.spriteNameList.size());
    if (spriteIndex + 1 < frames) {
      changeTimer = 0;
      ++spriteIndex;
    } else if (row.loop) {
      changeTimer = 0;
      spriteIndex = 0;
    } else {
      changeTimer = row.changeTime;
    }
  }
  RedrawFrame();
}

std::string CatManager::CurrentSpriteName() const {
  const size_t index = static_cast<size_t>(motionType);
  if (index >= catMotion.size()) return "";
  const auto& frames = catMotion[index].spriteNameList;
  // An index outside the row gives an empty name, and RedrawFrame then keeps the current picture.
  // With catNo 3 and the suffix _4 the name is ImageName followed by 3_4.
  if (spriteIndex < 0 || static_cast<size_t>(spriteIndex) >= frames.size()) return "";
  return ImageName + std::to_string(catNo) + frames[static_cast<size_t>(spriteIndex)];
}

void CatManager::RedrawFrame() {
  if (!catSprite) return;
  const std::string name = CurrentSpriteName();
  if (!name.empty()) catSprite->SetSpriteName(name);
}

// ---- holding

void CatManager::InitStationary() {
  count = 0;
  if (iconFlag) return;
  if (catchFlag) PlayMotionSound(MainManager::SoundType::AnimalRelease);
  catchFlag = false;
  SetCatAlpha(1);
  ChangeMotion(fatFlag ? M::FatNone : M::None);
}

void CatManager::SetCatAlpha(float alpha) {
  if (catSprite) catSprite->SetAlpha(alpha);
}

bool CatManager::IsBusyMotion(MotionType type) {
  // Motions listed here refuse the furniture activities and the double-touch call; a new motion
  // counts as free to interrupt until it is added.
  switch (type) {
    case M::Stroke:
    case M::Eat:
    case M::WakeUp:
    case M::StrokeStomach:
    case M::DrinkWater:
    case M::Angry:
    case M::Hurdle:
    case M::FatAngry:
    case M::FatNone:
    case M::FatWalk:
    case M::Wheel:
    case M::GiveUp:
    case M::House:
    case M::Slide:
    case M::Swing:
    case M::Sleep: return true;
    default: return false;
  }
}

bool CatManager::CheckDoubleTouchCome() const { return !IsBusyMotion(motionType); }
