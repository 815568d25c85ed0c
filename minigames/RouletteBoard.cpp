/*
 * Runs a prize wheel from drop-in to payout. OpenBoard shows it, and CreateTarget builds a wedge
 * per segment and lets the parts fall; when the last fall ends, CatStart may draw a prize and turn
 * it into a distance to travel. UpdateBoard then turns the disc one step a frame until its speed
 * is used up, and the stop hands over to the derived roulette through OnStop and EnterItem.
 * RouletteFlag (spinning) and rouletteOkFlag (ready) gate these stages.
 */
#include "minigames/RouletteBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -20 becomes
// 340.
float Normalised(float angle) {
  angle = std::fmod(angle, 360.0f);
  return angle < 0 ? angle + 360.0f : angle;
}

}  // namespace

RouletteBoard::RouletteBoard() {
  randomValue = [] { return engine::Random::value(); };
}

// Switching the flag on also derives the slowdown from the current rotSpeed: 20 over 300 frames
// loses about 0.067 degrees per frame, each frame.
void RouletteBoard::SetRouletteFlag(bool value) {
  RouletteFlag = value;
  if (!value) return;
  rotSpeedBuff = rotSpeed;
  minusSpeed = -rotSpeed / rotFrame;
}

void RouletteBoard::SetBoardAngle(float angle) {
  boardAngle_ = Normalised(angle);
  if (!board) return;
  // Only z is replaced, so the x tilt that Change3D sets survives the spin.
  const engine::Vector3 e = board->transform().localEulerAngles();
  board->transform().SetLocalEulerAngles({e.x, e.y, boardAngle_});
}

// In equal mode the whole is shared out evenly (100 over 8 segments gives 12.5); otherwise, or
// with no segments, the argument comes back unchanged.
float RouletteBoard::GetEqualPercentage(float defaultValue) const {
  const size_t n = SegmentCount();
  return EqualMode() && n > 0 ? defaultValue / static_cast<float>(n) : defaultValue;
}

// Cuts toward zero instead of rounding: 123.47 with one digit gives 123.4.
double RouletteBoard::ToRoundDown(double dValue, int32_t iDigits) {
  const double scale = std::pow(10.0, iDigits);
  return std::trunc(dValue * scale) / scale;
}

// Adds up the shares before k: with 10, 30 and 60 percent, segment 1 spans 0.1 to 0.4. The last
// segment is closed at exactly 1, so rounding leaves no gap at the end of the circle.
std::pair<float, float> RouletteBoard::Span(size_t k) const {
  const float w = GetEqualPercentage(1);
  float begin = 0;
  for (size_t i = 0; i < k; ++i) begin += EqualMode() ? w : SegmentPercentage(i) / 100.0f;
  const float end = k + 1 == SegmentCount() ? 1.0f : begin + (EqualMode() ? w : SegmentPercentage(k) / 100.0f);
  return {begin, end};
}

void RouletteBoard::OpenBoard(int32_t rouletteNum) {
  if (activeFalseObject) {
    activeFalseObject->SetActive(true);
    // EndAnime squashes the group to zero height, so a reopened board needs its scale back.
    activeFalseObject->transform().SetLocalScale({1, 1, 1});
  }
  if (fillterPanelObject) fillterPanelObject->SetActive(true);
  if (board) board->transform().SetRotation(engine::Quaternion::Euler({0, 0, 0}));
  boardAngle_ = 0;
  CreateTarget(rouletteNum);
}

void RouletteBoard::CreateTarget(int32_t rouletteNum) {
  // Segments are built only while createFlag is clear; later calls keep the existing targets and
  // just repeat the drop-in below.
  if (!createFlag && targetBase) {
    createFlag = true;
    engine::GameObject* base = targetBase->gameObject();
    base->SetActive(true);
    fallCount = 0;
    if (finger) fingerRotZ = finger->transform().localEulerAngles().z;
    for (const auto& target : targetList) {
      if (target) engine::GameObject::Destroy(target->gameObject());
    }
    targetList.clear();
    BuildSegments(rouletteNum);
    if (targetBase->itemObject) templateItemScale_ = targetBase->itemObject->transform().localScale();
    const int baseDepth = targetBase->frameSprite ? targetBase->frameSprite->depth() : 0;
    for (size_t k = 0; k < SegmentCount(); ++k) {
      const auto [b, e] = Span(k);
      engine::GameObject* copy = engine::GameObject::Instantiate(*base, base->parent());
      auto* target = copy->GetComponent<RouletteTarget>();
      DecorateTarget(*target, k);
      if (target->frameSprite) {
        // Each wedge is filled from 0 up to its end, not from its own begin. Earlier wedges must
        // lie on top, so that only the stretch from b to e of each one stays visible.
        target->frameSprite->SetDepth(baseDepth - static_cast<int>(k + 1));
        target->frameSprite->SetFillAmount(e);
        if (k % 2 == 1) target->frameSprite->SetColor({1, 1, 1, 1});
      }
      if (target->itemObject) {
        // The middle of the span, counted counter-clockwise from the top. A span of 0 to 0.25
        // gives 90 + 45 = 135 degrees, the upper left.
        const float theta = (90.0f + 360.0f * (b + e) / 2) * kPi / 180.0f;
        target->itemObject->transform().SetLocalPosition({distance * std::cos(theta), distance * std::sin(theta), 0});
      }
      copy->SetActive(true);
      targetList.emplace_back(target);
    }
    base->SetActive(false);
  }
  for (size_t k = 0; k < targetList.size(); ++k) {
    RouletteTarget* target = targetList[k].get();
    if (target == nullptr) continue;
    const float delay = FallDelay * static_cast<float>(k + 1);
    if (target->itemSprite) FallTween(target->itemSprite->gameObject(), delay, tween::EaseType::easeOutBounce);
    if (target->itemNum) FallTween(target->itemNum->gameObject(), delay, tween::EaseType::easeOutBounce);
  }
  if (board) FallTween(board.get(), 0, tween::EaseType::easeOutBack);
  if (finger) FallTween(finger.get(), 0, tween::EaseType::easeOutBack);
  if (CatManager* mascot = catIconSprite.get()) {
    if (engine::GameObject* holder = mascot->gameObject()->parent()) FallTween(holder, 0, tween::EaseType::easeOutBack);
    mascot->ChangeCatCage();
    mascot->SetDefaultScale();
    mascot->ChangeMotion(CatManager::MotionType::Sleep);
  }
  // Takes back the enlargement that the last spin left on the icon under the pointer.
  for (size_t k = 0; k < targetList.size(); ++k) SetScale(k, 1);
}

// Lifts the object to FallTop and lets it fall back to the height it had on entry. Each call adds
// one to fallCount, which FallTweenEnd takes off again when the tween completes.
void RouletteBoard::FallTween(engine::GameObject* target, float delay, tween::EaseType easeType) {
  ++fallCount;
  const engine::Vector3 at = target->transform().localPosition();
  target->transform().SetLocalPosition({at.x, FallTop, at.z});
  tween::Tween::MoveTo(target, tween::Options::Make("y", at.y, "time", FallTime, "delay", delay, "islocal", true,
                                                    "easetype", easeType, "oncomplete", "FallTweenEnd",
                                                    "oncompletetarget", engine::Ref<engine::Object>(gameObject())));
}

void RouletteBoard::FallTweenEnd() {
  --fallCount;
  if (fallCount <= 0) rouletteOkFlag = true;
}

void RouletteBoard::CatStart() {
  // No second spin during a spin, and none before the drop-in has finished.
  if (RouletteFlag || !rouletteOkFlag) return;
  const size_t n = SegmentCount();
  if (n == 0) {
    Debug::LogWarning("RouletteBoard: the board has no segments; no spin is taken");
    return;
  }
  if (CatManager* mascot = catIconSprite.get()) {
    mascot->ChangeMotion(CatManager::MotionType::Run);
    mascot->SetDirection(1.0f);
  }
  RouletteFlag = true;
  rotSpeed = 20;
  rotSpeedBuff = 20;
  minusSpeed = -20 / rotFrame;
  OnSpinStart();
  randomPercentage = 100 * randomValue();
  float bound = 0;
  // Preset to the last segment, because a draw of exactly 100 is below no bound. With shares 10,
  // 30 and 60, a draw of 35 passes the bound 10 and stops at 40, giving segment 1.
  prizeNo = static_cast<int32_t>(n) - 1;
  for (size_t k = 0; k < n; ++k) {
    bound = k + 1 == n ? 100.0f : bound + SegmentPercentage(k);
    if (randomPercentage < bound) {
      prizeNo = static_cast<int32_t>(k);
      break;
    }
  }
  float p = randomPercentage;
  // Equal wedges no longer match the shares, so the stopping point is drawn afresh inside the
  // chosen wedge: segment 2 of 4 gives p between 50 and 75, while the odds stay those of the
  // shares.
  if (EqualMode()) {
    const float w = GetEqualPercentage(100);
    p = w * static_cast<float>(prizeNo) + w * randomValue();
  }
  // The distance covered before braking. With rotFrame 300, the braking phase adds 20 + 2990 =
  // 3010 degrees, which is 130 past whole turns; 230 completes that to 360, and boardAngle_
  // cancels the starting angle. For p = 35 the board rests at -126, that is 234, where d = 0.35.
  // Changing the start speed or rotFrame means working out 230 again.
  rotPrizeZ = p * 3.6f + (boardAngle_ + 230);
  rotTotal = 0;
  minusStart = false;
}

void RouletteBoard::ShowStartArea() {
  if (startButtonCollider) startButtonCollider->SetEnabled(!RouletteFlag && rouletteOkFlag);
}

void RouletteBoard::UpdateBoard() {
  if (RouletteFlag) SpinStep();
}

void RouletteBoard::SetScale(size_t k, float factor) {
  RouletteTarget* target = targetList[k].get();
  if (target == nullptr || !target->itemObject) return;
  // Scaled from the template's size, not the current one, so repeated calls do not compound.
  target->itemObject->transform().SetLocalScale(templateItemScale_ * factor);
}

// Advances by a fixed angle per frame, not by elapsed time, because the resting angle computed in
// CatStart depends on the exact number and size of the steps.
void RouletteBoard::SpinStep() {
  const int32_t before = targetNo;
  SetBoardAngle(boardAngle_ - rotSpeed);
  rotTotal += rotSpeed;
  float a = static_cast<float>(ToRoundDown(boardAngle_, 1));
  if (a == 0) a = 360;
  const float d = 1 - a / 360;
  for (size_t k = 0; k < SegmentCount() && k < targetList.size(); ++k) {
    const auto [b, e] = Span(k);
    // Both ends count, so on a shared border the later segment becomes targetNo.
    const bool under = b <= d && d <= e;
    SetScale(k, under ? 1.5f : 1.0f);
    if (under) targetNo = static_cast<int32_t>(k);
  }
  if (rotTotal >= rotPrizeZ) {
    if (!minusStart) {
      minusStart = true;
      // Braking starts on a whole frame, usually past rotPrizeZ. This extra turn brings the travel
      // to exactly rotPrizeZ + rotSpeed, whatever the overshoot: 7 degrees too far adds 13 instead
      // of 20.
      SetBoardAngle(boardAngle_ - (rotSpeed - (rotTotal - rotPrizeZ)));
    }
    rotSpeed += minusSpeed;
  }
  if (rotSpeed <= 0) {
    // Both flags fall before the hooks run; another spin has to wait for a new drop-in to set
    // rouletteOkFlag.
    RouletteFlag = false;
    rouletteOkFlag = false;
    SetBoardAngle(a == 360 ? 0 : a);
    if (CatManager* mascot = catIconSprite.get()) mascot->ChangeMotion(CatManager::MotionType::Sleep);
    OnStop();
    EnterItem();
  } else if (CatManager* mascot = catIconSprite.get();
             mascot != nullptr && mascot->motionType == CatManager::MotionType::Run && rotSpeed <= rotSpeedBuff / 3) {
    mascot->ChangeMotion(CatManager::MotionType::Walk);
    mascot->SetDirection(1.0f);
  }
  if (targetNo != before) FingerKick();
}

// Kicks are measured from the rest angle, so they do not add up. At speed 20 the minimums apply
// (10 degrees in 0.05 s); at speed 1 it is 25 degrees in 0.2 s.
void RouletteBoard::FingerKick() {
  if (!finger) return;
  const float v = std::max(rotSpeed, 1.0f);
  tween::Tween::RotateTo(finger.get(),
                         tween::Options::Make("z", fingerRotZ + std::max(fingerMove / v, moveMin), "time",
                                              std::max(fingerTime / v, timeMin), "islocal", true, "easetype",
                                              tween::EaseType::easeOutBack, "oncomplete", "ReturnFinger",
                                              "oncompletetarget", engine::Ref<engine::Object>(gameObject())));
}

void RouletteBoard::ReturnFinger() {
  if (!finger) return;
  tween::Tween::RotateTo(finger.get(), tween::Options::Make("z", fingerRotZ, "time",
                                                            std::max(fingerTime / std::max(rotSpeed, 1.0f), timeMin),
                                                            "islocal", true, "easetype", tween::EaseType::easeOutBack));
}

// Folds the group flat and lets the tween call EndFinish; without a group, EndFinish is called
// directly so the closing steps still run.
void RouletteBoard::EndAnime() {
  if (!activeFalseObject) {
    EndFinish();
    return;
  }
  tween::Tween::ScaleTo(activeFalseObject.get(),
                        tween::Options::Make("y", 0.0f, "time", 0.5f, "islocal", true, "easetype",
                                             tween::EaseType::easeInBack, "oncomplete", "EndFinish", "oncompletetarget",
                                             engine::Ref<engine::Object>(gameObject())));
}

void RouletteBoard::EndFinish() {
  if (activeFalseObject) activeFalseObject->SetActive(false);
  if (fillterPanelObject) fillterPanelObject->SetActive(false);
  GetItem(true);
}

// Board3DFlag returns a reference, so the assignment flips the roulette's own flag; the old value
// then tells which view is being left.
void RouletteBoard::Change3D() {
  bool& flag = Board3DFlag();
  const bool old = flag;
  flag = !old;
  engine::GameObject* holder = catIconSprite ? catIconSprite->gameObject()->parent() : nullptr;
  if (old) {
    if (board) board->transform().SetRotation(engine::Quaternion::Euler({0, 0, 0}));
    if (finger) finger->transform().SetLocalPosition(finger2DPos);
    if (baloon) baloon->transform().SetLocalPosition(baloon2DPos);
    if (holder != nullptr) holder->transform().SetLocalPosition(cat2DPos);
  } else {
    if (board) board->transform().SetRotation(engine::Quaternion::Euler(board3DRot));
    if (finger) finger->transform().SetLocalPosition(finger3DPos);
    if (baloon) baloon->transform().SetLocalPosition(baloon3DPos);
    if (holder != nullptr) holder->transform().SetLocalPosition(cat3DPos);
  }
  boardAngle_ = 0;
}

// Tweens and buttons reach these methods by text, so a renamed entry must be changed in those
// strings too.
const engine::MessageTable& RouletteBoard::BoardMessages() const {
  static const engine::MessageTable table(
      {
          {"CatStart", &RouletteBoard::CatStart},
          {"EndAnime", &RouletteBoard::EndAnime},
          {"Change3D", &RouletteBoard::Change3D},
          {"FallTweenEnd", &RouletteBoard::FallTweenEnd},
          {"ReturnFinger", &RouletteBoard::ReturnFinger},
          {"EndFinish", &RouletteBoard::EndFinish},
      },
      Component::Messages());
  return table;
}
