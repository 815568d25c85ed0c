/*
 * Moves the hamster, turns it, keeps it inside the walls and sizes it. SetRandomVelocity and
 * SetTouchVelocity leave a speed in velocity, which UpdateWalkRun applies each frame before it
 * clamps the position and checks the motion time. Facing is kept as the sign of an x scale, so
 * resizing has to respect it. The wall limits use catScaleHalf, so the size must be set before
 * they are applied.
 */
#include <cmath>

#include "cage/CatManager.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace {

constexpr float kLookTurnShare = 1.0f / static_cast<float>(CatManager::LookNum);

// A draw of [-max, max] pushed away from zero by min, so speeds lie between min and min + max.
float SpeedDraw(float max, float min) {
  // With max 30 and min 10, a draw of 12 becomes 22 and -12 becomes -22; an exact 0 stays 0.
  const float v = engine::Random::Range(-max, max);
  if (v > 0) return v + min;
  if (v < 0) return v - min;
  return v;
}

}  // namespace

// ---- walking and looking

void CatManager::UpdateWalkRun() {
  float step = engine::Time::deltaTime();
  // The last step covers just the time left: with motionTime 0.3, a previous timer of 0.29 and a
  // current one of 0.31, it is 0.01 instead of 0.02. Without this a touch walk would overshoot its
  // target.
  if (motionTimer >= motionTime) step = std::max(0.0f, motionTime - prevMotionTimer);
  transform().SetLocalPosition(transform().localPosition() + velocity * step);
  CheckCollisionWall();
  UpdateMotionTime();
}

void CatManager::UpdateLook() {
  motionDeltaTimer += engine::Time::deltaTime();
  // The drawn motionTime is divided, so the pace of turning adapts to its random part: if LookNum
  // were 4, a 2-second look would turn every 0.5 seconds.
  if (motionDeltaTimer >= motionTime * kLookTurnShare) {
    motionDeltaTimer = 0;
    ToggleFacing();
  }
  UpdateMotionTime();
}

void CatManager::SetRandomVelocity(int32_t multiple) {
  const float x = SpeedDraw(MaxSpeedX, MinSpeedX);
  const float y = SpeedDraw(MaxSpeedY, MinSpeedY);
  const float factor = Scale * static_cast<float>(multiple);
  velocity = {x * factor, y * factor, 0};
  SetDirection(velocity.x);
}

void CatManager::SetTouchVelocity(const engine::Vector3& target, bool checkLoveMax) {
  const engine::Vector3 here = transform().localPosition();
  const MotionType type = engine::Vector3::Distance(here, target) > DistanceRun ? MotionType::TouchRun
                                                                                : MotionType::TouchWalk;
  Motion& row = catMotion[static_cast<size_t>(type)];
  // The choice stays in the row, so a call without checkLoveMax uses what an earlier one left.
  if (checkLoveMax) row.nextMotionType = loveMax ? MotionType::StrokeStomach : MotionType::Stroke;
  // The whole way is covered in the row's time, so speed grows with distance: 300 units in 1.5
  // seconds is 200 per second.
  velocity = row.motionTime > 0 ? (target - here) / row.motionTime : engine::Vector3::zero();
  SetDirection(velocity.x);
  ChangeMotion(type);
}

// ---- facing

void CatManager::SetDirection(float velX) {
  // Right is a negative x scale and left a positive one; fabs keeps the size whatever the old
  // facing. A velocity of 0 counts as left.
  const bool right = velX > 0;
  if (animationFlag) {
    if (!animationScaleObject) return;
    engine::Vector3 s = animationScaleObject->transform().localScale();
    s.x = right ? -std::fabs(s.x) : std::fabs(s.x);
    animationScaleObject->transform().SetLocalScale(s);
    return;
  }
  if (!catSprite) return;
  engine::Vector3 s = catSprite->transform().localScale();
  s.x = right ? -std::fabs(s.x) : std::fabs(s.x);
  catSprite->transform().SetLocalScale(s);
}

void CatManager::SetDirection(bool right) { SetDirection(right ? 1.0f : -1.0f); }

bool CatManager::FacingRight() const {
  if (animationFlag) return animationScaleObject && animationScaleObject->transform().localScale().x < 0;
  return catSprite && catSprite->transform().localScale().x < 0;
}

void CatManager::ToggleFacing() { SetDirection(!FacingRight()); }

// ---- walls

void CatManager::InitWall() {
  if (engine::SceneManager::GetActiveScene().name != "Cage") return;
  wallX = WallX;
  wallY = WallY;
  wallYTopGap = Scale < 1 ? WallYTopGap + BabyWallYTopGapPlus : WallYTopGap;
  wallYUnderGap = WallYUnderGap;
  catScaleHalf = catDefaultScaleX * Scale * 0.5f;
}

void CatManager::InitWall(float x, float y, float topGap, float underGap) {
  wallX = x;
  wallY = y;
  wallYTopGap = topGap;
  wallYUnderGap = underGap;
  catScaleHalf = catDefaultScaleX * Scale * 0.5f;
  // A top gap of 0 must stay 0, since CheckCollisionWall takes it as the sign to use its other
  // formula.
  if (wallYTopGap != 0 && Scale < 1) wallYTopGap += BabyWallYTopGapPlus;
}

void CatManager::CheckCollisionWall() {
  if (nonWall) return;
  engine::Vector3 p = transform().localPosition();
  const float left = catScaleHalf - wallX;
  const float right = wallX - catScaleHalf;
  if (p.x <= left) {
    p.x = left;
  } else if (p.x >= right) {
    p.x = right;
  }
  const float bottom = catScaleHalf - wallY + wallYUnderGap;
  if (p.y <= bottom) {
    p.y = bottom;
  } else {
    // With wallY 200, a width of 100 and Scale 0.5, the limit without a gap is 200 - 25 = 175.
    // With a gap of 30 the full-grown width is used: 200 - 50 - 30 = 120.
    const float top = wallYTopGap == 0 ? wallY - catScaleHalf : wallY - catDefaultScaleX * 0.5f - wallYTopGap;
    if (p.y >= top) p.y = top;
  }
  transform().SetLocalPosition(p);
}

// ---- size

engine::GameObject* CatManager::CatScale() {
  if (!catScale) catScale = gameObject();
  return catScale.get();
}

void CatManager::scale(float value) {
  Scale = value;
  SetDefaultScale();
}

void CatManager::SetDefaultScale() {
  if (catDefaultScaleX == 0 && catSprite) catDefaultScaleX = static_cast<float>(catSprite->width());
  catScaleX = catDefaultScaleX;
  if (engine::GameObject* target = CatScale()) {
    // The picture may sit on the sized object itself: its mirroring survives the resize.
    const bool mirrored = catSprite && catSprite->gameObject() == target && FacingRight();
    target->transform().SetLocalScale({mirrored ? -Scale : Scale, Scale, Scale});
  }
  catScaleHalf = catDefaultScaleX * Scale * 0.5f;
  if (iconFlag && boxCollider) {
    if (Scale == 0) {
      engine::Log::Warning("CatManager: size 0; the touch box keeps the full-grown size");
      boxCollider->size = {catDefaultScaleX, catDefaultScaleX, 0};
    } else {
      // Dividing cancels an object scale of the same value: 100 / 0.5 = 200, and 200 * 0.5 is 100
      // again, so a small icon keeps its full touch area.
      boxCollider->size = {catDefaultScaleX / Scale, catDefaultScaleX / Scale, 0};
    }
  }
}

float CatManager::GetScaleGap() {
  engine::GameObject* target = CatScale();
  const float sx = target != nullptr ? std::fabs(target->transform().localScale().x) : 1.0f;
  // Half the width lost to scaling: 100 wide at 0.6 gives 20. fabs above keeps a mirrored object
  // from counting as a negative size.
  return (catDefaultScaleX - catDefaultScaleX * sx) * 0.5f;
}

void CatManager::SetItemPos(const engine::Vector3& move) {
  transform().SetLocalPosition(transform().localPosition() + move);
}

bool CatManager::CheckCollisionRect(const engine::Vector2& pos1, const engine::Vector2& size1,
                                    const engine::Vector2& pos2, const engine::Vector2& size2) {
  // Positions are centres, and rectangles that just touch count as overlapping: widths of 40 at x
  // 0 and 20 at x 30 meet at 20.
  const float left1 = pos1.x - size1.x * 0.5f, right1 = pos1.x + size1.x * 0.5f;
  const float bottom1 = pos1.y - size1.y * 0.5f, top1 = pos1.y + size1.y * 0.5f;
  const float left2 = pos2.x - size2.x * 0.5f, right2 = pos2.x + size2.x * 0.5f;
  const float bottom2 = pos2.y - size2.y * 0.5f, top2 = pos2.y + size2.y * 0.5f;
  if (right1 < left2 || right2 < left1) return false;
  if (top1 < bottom2 || top2 < bottom1) return false;
  return true;
}
