// The player's care of one hamster: touches, holding and carrying, strokes, meals at the bowl,
// fatness and the bed, love, and what care counts and pays.

#include <algorithm>

#include "cage/BedManager.h"
#include "cage/BowlManager.h"
#include "cage/CageManager.h"
#include "cage/CatManager.h"
#include "cage/CatSelectWindow.h"
#include "cage/HamsterAnimation.h"
#include "cage/SwingManager.h"
#include "cage/TrainingLevelManager.h"
#include "cage/VisitManager.h"
#include "cage/WheelManager.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "playerdata/DiamondShop.h"
#include "puzzle/stages/UnlockManager.h"
#include "shell/MainManager.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

namespace {

using M = CatManager::MotionType;

void PlaySound(MainManager::SoundType sound) {
  if (MainManager* main = MainManager::instance.get()) main->PlaySound(sound);
}

// Motions during which a touch is refused. Stroke is itself in the list, so a finger sliding over
// the hamster counts one stroke per Stroke motion, not one per move event. TouchEventStationary
// does not ask this list.
bool TouchIgnored(M motion) {
  switch (motion) {
    case M::Stroke:
    case M::WakeUp:
    case M::StrokeStomach:
    case M::Angry:
    case M::Hurdle:
    case M::FatAngry:
    case M::Wheel:
    case M::Slide:
    case M::Swing: return true;
    default: return false;
  }
}

// Adds one to a counter column of the hamster's row; 0 without a save database.
int32_t AddRowCount(int32_t catNo, int32_t identityNo, ORMAccess::StateType column) {
  SaveData* save = SaveData::instance.get();
  if (save == nullptr || !save->oRMAccess) return 0;
  const int32_t value = save->oRMAccess->AddDataState(static_cast<int32_t>(ORMAccess::CategoryType::Cat), catNo,
                                                      identityNo, static_cast<int32_t>(column), 1);
  // A negative result from the database is turned into 0, so the love checks never work with a
  // count below zero.
  return std::max(value, 0);
}

}  // namespace

// ---- touch messages

bool CatManager::CheckCatSelectWindowOpen() { return !iconFlag && cageManager && cageManager->CheckWindowOpen(); }

// Tells whether some visible hamster is being held, so that a drag passing over others does not
// stroke them. Hidden hamsters are skipped, and without a cage this one can answer for itself
// alone.
bool CatManager::CheckCatchAll() {
  if (!cageManager) return catchFlag;
  for (CatManager* cat : cageManager->GetCatManagerList()) {
    if (cat->gameObject()->activeInHierarchy() && cat->catchFlag) return true;
  }
  return false;
}

// Restarts the hold timer, then strokes at once, so a pick-up begins with a stroke. An icon in a
// window is not stroked; for it a touch merely starts the timing.
void CatManager::TouchEventDown() {
  if (TouchIgnored(motionType) || !cageManager || cageManager->CheckEmptyCollisionCatch() ||
      CheckCatSelectWindowOpen()) {
    return;
  }
  count = 0;
  if (!iconFlag) SetStroke();
}

// Movement sets the hold timer back to zero, so a sliding finger strokes and does not lift. Unlike
// a fresh touch, it is also refused while a hamster or an item is being carried.
void CatManager::TouchEventMove() {
  if (CheckCatchAll() || TouchIgnored(motionType) || !cageManager || cageManager->CheckEmptyCollisionCatch() ||
      cageManager->CheckItemCatch() || CheckCatSelectWindowOpen()) {
    return;
  }
  count = 0;
  if (!iconFlag) SetStroke();
}

// Adds up frame times while the finger rests. Any blocking condition resets the sum, so the hold
// has to last CatchLimit without a break; two half-length holds do not add up to a pick-up.
void CatManager::TouchEventStationary() {
  if (catchFlag || CheckCatchAll() || !cageManager || cageManager->CheckEmptyCollisionCatch() ||
      cageManager->CheckItemCatch() || CheckCatSelectWindowOpen() || hurdleFlag) {
    count = 0;
    return;
  }
  count += engine::Time::deltaTime();
  if (count >= CatchLimit) SetStationary();
}

void CatManager::TouchEventUp() {
  if (TouchIgnored(motionType) || !cageManager || cageManager->CheckEmptyCollisionCatch() ||
      cageManager->CheckWindowOpen()) {
    return;
  }
  InitStationary();
}

void CatManager::CancelStationary() {
  count = 0;
  if (!iconFlag) SetStroke();
}

// A completed hold has two results: an icon opens the status window, while a hamster in the cage
// is lifted and drawn half transparent. SetStroke later clears catchFlag and restores full
// opacity.
void CatManager::SetStationary() {
  count = 0;
  if (iconFlag) {
    if (cageManager) cageManager->OpenCatStatusWindow(catNo, identityNo, Scale);
    return;
  }
  catchFlag = true;
  SetCatAlpha(0.5f);
  ChangeMotion(M::Catch);
  PlaySound(MainManager::SoundType::AnimalCatch);
}

void CatManager::UpdateCarry() {
  // No finger left on the screen ends the carry here, so dropping does not depend on this hamster
  // receiving the touch-up event.
  if (engine::Input::touchCount() == 0) {
    InitStationary();
    return;
  }
  const engine::Touch touch = engine::Input::GetTouch(0);
  engine::Camera* cam = camera ? camera.get() : (cageManager ? cageManager->catCamera.get() : nullptr);
  if (cam != nullptr) transform().SetPosition(cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}));
  engine::Vector3 p = transform().localPosition();
  // The conversion from screen to world also changes z, so the carrying depth is put back
  // afterwards. The wall check comes last, to work on the position the finger has just set.
  p.z = 2 * catPosZ;
  transform().SetLocalPosition(p);
  CheckCollisionWall();
}

// ---- strokes

void CatManager::Angry() {
  ChangeMotion(fatFlag ? M::FatAngry : M::Angry);
  PlaySound(MainManager::SoundType::Cry);
}

// Handles a touch in stages, and each may end it: first any carry is dropped, then illness offers
// medicine, then a wish for a missing piece may open the shop, and then the current motion
// decides. A touch that gets past all of these becomes a stroke. Carry state is cleared first so
// that no early return leaves the hamster lifted or half transparent.
void CatManager::SetStroke() {
  CageManager* cage = cageManager.get();
  if (cage != nullptr) cage->InitStationaryNotCat();
  catchFlag = false;
  SetCatAlpha(1);
  if (CheckDisease()) return;
  if (cage != nullptr) {
    using F = SaveData::FeelingType;
    if (CheckHaveItem(F::Wheel, cage->wheel.get(), static_cast<int32_t>(shops::Category::Wheel)) ||
        CheckHaveItem(F::Water, cage->pool.get(), static_cast<int32_t>(shops::Category::Pool)) ||
        CheckHaveItem(F::Food, cage->bowl.get(), static_cast<int32_t>(shops::Category::Bowl))) {
      return;
    }
  }
  // Motions with their own answer to a touch leave here without counting a stroke: eating and
  // drinking turn to anger, a fat hamster complains, and a sleeping one wakes.
  switch (motionType) {
    case M::Stroke: return;
    case M::Eat:
    case M::DrinkWater: Angry(); return;
    case M::FatNone:
    case M::FatWalk:
      ChangeMotion(M::FatAngry);
      PlaySound(MainManager::SoundType::Cry);
      return;
    case M::Sleep: ChangeMotion(M::WakeUp); return;
    default: break;
  }
  ChangeMotion(M::Stroke);
  PlaySound(MainManager::SoundType::Stroke);
  // On a visit the stroke is credited to the friend, so the player's own totals, achievements,
  // love and coins below stay untouched.
  if (VisitManager::VisitMode) {
    VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Stroke);
    return;
  }
  SaveData* save = SaveData::instance.get();
  // In this mode a stroke refills training stamina and earns nothing else. At full stamina it
  // leaves before the particles, so they play when something was really added.
  if (animationFlag) {
    if (save == nullptr) return;
    const float full = static_cast<float>(TrainingLevelManager::StaminaCapacity()) *
                       static_cast<float>(SaveData::StaminaTime());
    if (save->data.trainingStaminaTimer >= full) return;
    int32_t models = 0;
    if (cage != nullptr) {
      for (auto& model : cage->hamsterAnimationList) {
        if (model && model->gameObject()->activeInHierarchy()) ++models;
      }
    }
    // The gain is shared among the models on show: if StaminaPlusSec were 60 with three models
    // visible, one stroke would add 20. The lower bound of 1 prevents a division by zero, and the
    // outer min stops the timer at full.
    save->data.trainingStaminaTimer =
        std::min(save->data.trainingStaminaTimer +
                     static_cast<float>(DiamondShop::StaminaPlusSec.Get()) / static_cast<float>(std::max(models, 1)),
                 full);
    if (cage != nullptr) {
      for (auto& particle : cage->addParticleList) {
        if (particle) particle->Play();
      }
    }
    return;
  }
  // The total is raised before the lookup, so the achievement is checked against the number that
  // includes this stroke.
  StrokeNum += 1;
  const std::optional<AchieveManager::Achieve> entry =
      AchieveManager::CheckAchieve(AchieveManager::AchieveType::Stroke, StrokeNum);
  // CheckLove compares thisStrokeNum, so the row's new count must be stored before that call.
  // Without a save database it becomes 0.
  thisStrokeNum = AddRowCount(catNo, identityNo, ORMAccess::StateType::Stroke);
  if (save != nullptr) save->loginStrokeNum += 1;
  Debug::Log("猫ちゃんの撫で総数" + std::to_string(StrokeNum));
  CheckAchieve(entry);
  CheckLove();
  if (cage != nullptr) cage->PlayStrokeNum();
  GiveCareReward();
  if (cage != nullptr) cage->HamsterStrokeTutorial();
}

// One coin and one experience point above the hamster, both charged to stamina.
void CatManager::GiveCareReward() {
  // The hamster's own level manager comes first and the cage's is the fallback; with neither, no
  // reward is given.
  TrainingLevelManager* level = trainingLevelManager.get();
  if (level == nullptr && cageManager) level = cageManager->trainingLevelManager.get();
  if (level == nullptr) return;
  const engine::Vector3 p = transform().localPosition();
  const engine::Vector3 scaleOf = CatScale()->transform().localScale();
  const float s = scaleOf.x;
  // The coin and the point appear on opposite sides of the hamster so they do not overlap. The
  // offsets grow with its scale: at 0.5 they are half as far out, which keeps them close to a
  // small body.
  level->GiveCoin(1, {p.x + CoinExpOffsetX * s, p.y + CoinExpOffsetY * s, p.z}, scaleOf, true);
  level->AddLevelPoint(1, true, {p.x - CoinExpOffsetX * s, p.y + CoinExpOffsetY * s, p.z}, scaleOf);
  Debug::Log("育成レベル:" + std::to_string(TrainingLevelManager::ChangeLevelNum()));
}

// An empty entry means no achievement was reached, and an item count of zero or less means there
// is nothing to announce.
void CatManager::CheckAchieve(const std::optional<AchieveManager::Achieve>& entry) {
  if (!entry || entry->itemNum <= 0 || !cageManager) return;
  if (UnlockManager* notice = cageManager->unlockManager.get()) {
    notice->UnlockAchieve(entry->itemCategory, entry->itemId, entry->itemNum);
  }
}

// ---- love

void CatManager::CheckLove() {
  // Once set, the flag blocks this method, so further care cannot raise LoveMaxNum again for the
  // same hamster. ChangeInfo sets it up front for one that has already reached its goal.
  if (loveMax) return;
  // Both goals must be met, and an exact match is enough. With 10 strokes and 5 meals needed, 30
  // strokes and 4 meals still fall short.
  if (thisEatNum < eatLoveNum || thisStrokeNum < strokeLoveNum) return;
  loveMax = true;
  Debug::Log("愛情度がMAXになった！ " + std::to_string(LoveMaxNum) + " → " + std::to_string(LoveMaxNum + 1));
  LoveMaxNum += 1;
  CheckAchieve(AchieveManager::CheckAchieve(AchieveManager::AchieveType::Love, LoveMaxNum));
  if (cageManager && cageManager->catSelectWindow) {
    for (auto& icon : cageManager->catSelectWindow->catIconList) {
      if (!icon || !icon->catManager) continue;
      // Each icon has a CatManager of its own, so the match is made by kind and copy number, not
      // by pointer.
      if (icon->catManager->catNo == catNo && icon->catManager->identityNo == identityNo && icon->loveSprite) {
        icon->loveSprite->gameObject()->SetActive(true);
      }
    }
  }
}

// Strokes and meals each fill half of the gauge, and extra care on one side cannot make up for the
// other. With 3 of 10 strokes and 5 of 4 meals the result is 0.15 + 0.5 = 0.65. A need of zero or
// less counts as a filled half, which also avoids dividing by zero.
float CatManager::CheckLoveFillAmount(int32_t strokeNum, int32_t eatNum, int32_t /*catNo*/, int32_t /*identityNo*/,
                                      int32_t needStroke, int32_t needEat) {
  const float strokes = needStroke <= 0 ? 0.5f
                                        : static_cast<float>(std::min(needStroke, strokeNum)) /
                                              static_cast<float>(needStroke) * 0.5f;
  const float meals = needEat <= 0 ? 0.5f
                                   : static_cast<float>(std::min(needEat, eatNum)) / static_cast<float>(needEat) * 0.5f;
  return strokes + meals;
}

// ---- the heart

void CatManager::HeartTweenStart() {
  // A running heart is left to finish; starting another would reset its position and timer
  // halfway.
  if (heartFlag || !heartSprite) return;
  heartFlag = true;
  heartTimer = 0;
  heartSprite->SetAlpha(1);
  engine::GameObject* heart = heartSprite->gameObject();
  const engine::Vector3 z = heart->transform().localPosition();
  // The tween moves by a relative distance, so the heart must return to its starting height first,
  // or each run would begin where the last one ended.
  heart->transform().SetLocalPosition({0, catScaleX * 0.5f, z.z});
  // The callback is given as a string, so renaming HeartTweenEnd means changing it here too. That
  // method clears heartFlag; if it were not called, no later heart could start.
  tween::Tween::MoveBy(heart, tween::Options::Make("y", HeartMoveY, "time", HeartTime, "islocal", true, "easetype",
                                                   tween::EaseType::easeOutBack, "oncomplete", "HeartTweenEnd",
                                                   "oncompletetarget", static_cast<engine::Object*>(gameObject())));
}

void CatManager::HeartTweenEnd() {
  heartFlag = false;
  if (heartSprite) heartSprite->SetAlpha(0);
}

void CatManager::UpdateHeart() {
  if (!heartFlag || !heartSprite) return;
  heartTimer += engine::Time::deltaTime();
  // Fades in a straight line, from HeartAlphaInit at the start to HeartAlphaInit - HeartAlphaMinus
  // after HeartTime. HeartTweenEnd then hides whatever is left.
  heartSprite->SetAlpha(HeartAlphaInit - HeartAlphaMinus * heartTimer / HeartTime);
}

// ---- meals, fatness and the bed

bool CatManager::CheckEat() {
  BowlManager* bowl = cageManager ? cageManager->bowl.get() : nullptr;
  if (bowl == nullptr || !ActivityGate(bowl, 50) || !bowl->CanEat()) return false;
  PlaySound(MainManager::SoundType::EatFood);
  // Just the horizontal gap is taken, and its sign turns the hamster to face the bowl.
  velocity = {bowl->transform().localPosition().x - transform().localPosition().x, 0, 0};
  SetDirection(velocity.x);
  ChangeMotion(M::Eat);
  bowl->EatFood();
  // Raised before the mode checks, so meals on a visit count as well. CheckFat compares this
  // number with FatMaxCount.
  fatCount += 1;
  if (VisitManager::VisitMode) {
    VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Eat);
    return true;
  }
  if (animationFlag) return true;
  EatNum += 1;
  const std::optional<AchieveManager::Achieve> entry =
      AchieveManager::CheckAchieve(AchieveManager::AchieveType::Eat, EatNum);
  // As with strokes, the row's new count has to be in place before CheckLove reads it.
  thisEatNum = AddRowCount(catNo, identityNo, ORMAccess::StateType::Eat);
  if (SaveData* save = SaveData::instance.get()) save->loginEatNum += 1;
  Debug::Log("猫ちゃんの食事総数" + std::to_string(EatNum));
  CheckAchieve(entry);
  CheckLove();
  CheckFeelingExp(SaveData::FeelingType::Food);
  return true;
}

void CatManager::UpdateEat() {
  motionDeltaTimer += engine::Time::deltaTime();
  if (motionDeltaTimer >= EatSoundSpan) {
    motionDeltaTimer = 0;
    PlaySound(MainManager::SoundType::EatFood);
  }
  BowlManager* bowl = cageManager ? cageManager->bowl.get() : nullptr;
  if (bowl != nullptr && bowl->Dragged()) {
    Angry();
    return;
  }
  // True on the frame in which the timer crosses motionTime: with a limit of 2.0, a step from 1.9
  // to 2.1 pays, while 2.1 to 2.3 does not. Dragging the bowl away returns earlier, so an
  // interrupted meal earns nothing at that point.
  if (prevMotionTimer < motionTime && motionTimer >= motionTime) GiveCareReward();
  UpdateMotionTime();
}

// Covers both ends of fatness: a fat hamster touching the bed goes to sleep in it, and a slim one
// that has eaten FatMaxCount meals becomes fat. True means the motion was changed here, so the
// caller should not choose another.
bool CatManager::CheckFat() {
  BedManager* bed = cageManager ? cageManager->bed.get() : nullptr;
  if (fatFlag && bed != nullptr && bed->boxCollider) {
    const engine::Vector3 bp = bed->transform().localPosition();
    const engine::Vector3 p = transform().localPosition();
    const engine::Vector2 bedSize{bed->boxCollider->size.x, bed->boxCollider->size.y};
    if (CheckCollisionRect({p.x, p.y}, TouchSize(), {bp.x, bp.y}, bedSize)) {
      engine::Vector3 place{bp.x, bp.y, p.z};
      // Asked before bedSleepFlag is set, so this hamster's own flag cannot affect the answer.
      // When the bed is already in use, the newcomer is shifted a little so the two do not share
      // one spot.
      if (cageManager->CheckBedSleepCat()) {
        place.x += static_cast<float>(engine::Random::Range(10, 30));
        place.y += static_cast<float>(engine::Random::Range(10, 30));
      }
      transform().SetLocalPosition(place);
      ChangeMotion(M::House);
      bedSleepFlag = true;
      fatFlag = false;
      fatCount = 0;
      bed->Reset();
      // In bed the hamster is neither drawn nor touchable. UpdateHouse and LeaveBed switch both
      // back on, and any new way out of the bed has to do the same.
      if (boxCollider) boxCollider->SetEnabled(false);
      if (catSprite) catSprite->SetEnabled(false);
      return true;
    }
  }
  if (!fatFlag && !animationFlag && fatCount >= FatMaxCount) {
    fatFlag = true;
    ChangeMotion(M::FatNone);
    return true;
  }
  return false;
}

// On entering the fat walk: towards the bed when it is shown, else the hamster falls asleep slim.
void CatManager::EnterFatWalk() {
  if (!cageManager) return;
  BedManager* bed = cageManager->bed.get();
  if (bed != nullptr && bed->SpriteShown()) {
    const engine::Vector3 d = bed->transform().localPosition() - transform().localPosition();
    const float length = d.magnitude();
    // Dividing by the distance gives the same speed from anywhere: a gap of (30, 40, 0) has length
    // 50, so it is multiplied by FatWaklSpeed / 50. A hamster already at the bed gets zero
    // velocity, not a division by zero.
    velocity = length > 0 ? d * (FatWaklSpeed / length) : engine::Vector3{};
    SetDirection(velocity.x);
    return;
  }
  fatFlag = false;
  fatCount = 0;
  ChangeMotion(M::Sleep);
}

void CatManager::UpdateHouse() {
  BedManager* bed = cageManager ? cageManager->bed.get() : nullptr;
  if (bed != nullptr && !bed->SpriteShown()) {
    // Cleared before CheckBedSleepCat is asked below, so the hamster that is leaving does not
    // itself keep the bed in use.
    bedSleepFlag = false;
    if (boxCollider) boxCollider->SetEnabled(true);
    if (catSprite) catSprite->SetEnabled(true);
    ChangeMotion(M::None);
    if (!cageManager->CheckBedSleepCat()) bed->End();
    return;
  }
  UpdateMotionTime();
}

void CatManager::LeaveBed() {
  bedSleepFlag = false;
  BedManager* bed = cageManager ? cageManager->bed.get() : nullptr;
  if (bed != nullptr) {
    // The bed is ended when no other hamster sleeps in it; as in UpdateHouse, the own flag has to
    // be cleared first.
    if (!cageManager->CheckBedSleepCat()) bed->End();
    const engine::Vector3 bp = bed->transform().localPosition();
    const engine::Vector3 p = transform().localPosition();
    // Sets the hamster down beside the bed but keeps its own z, so its drawing depth does not
    // change.
    transform().SetLocalPosition({bp.x + bedOutDisplacePosX, bp.y + bedOutDisplacePosY, p.z});
  }
  SetDirection(true);
  if (boxCollider) boxCollider->SetEnabled(true);
  if (catSprite) catSprite->SetEnabled(true);
}

// Without a collider the size is zero.
engine::Vector2 CatManager::TouchSize() const {
  if (!boxCollider) return {};
  return {boxCollider->size.x, boxCollider->size.y};
}

std::vector<CatManager*> CatManager::ActiveCats() {
  std::vector<CatManager*> cats;
  if (!cageManager) return cats;
  for (CatManager* cat : cageManager->GetCatManagerList()) {
    if (cat->gameObject()->activeInHierarchy()) cats.push_back(cat);
  }
  return cats;
}
