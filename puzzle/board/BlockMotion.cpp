// The cell's motions: the swap motion (a tween for an accepted swap, a bounce for a refused
// one), the fall under gravity, the idle animation at rest and the reshuffle animation. The end
// of a swap motion is with the specials (BlockSpecial.cpp).

#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "tween/Tween.h"

namespace {
constexpr float kBlockMotionPi = 3.14159265358979f;
}  // namespace

// Builds the tween options once for reuse; SwapStart changes only the easing. The target of 0,0 is
// local, meaning the sprite's rest position in its own cell.
void Block::InitMove() {
  tweenSwapTable = tween::Options::Make("x", 0.0f, "y", 0.0f, "time", BlockManager::swapTime, "islocal", true,
                                        "easetype", tween::EaseType::easeInOutCubic, "oncomplete", "SwapFinish",
                                        "oncompletetarget", gameObject());
  // Has no completion call, because the sprite's tween already reports SwapFinish and a second
  // report would end the same swap twice.
  tweenSwapLineTable = tween::Options::Make("x", 0.0f, "y", 0.0f, "time", BlockManager::swapTime, "islocal", true,
                                            "easetype", tween::EaseType::easeInOutCubic);
}

void Block::InitRelease() {
  tweenScaletable = tween::Options::Make("x", 0.5f, "y", 0.5f, "islocal", true, "easetype",
                                         tween::EaseType::easeInOutCubic, "oncomplete", "ReleaseTweenEnd",
                                         "oncompletetarget", gameObject());
  // The angle is drawn once here and kept in the stored options, unlike ResetTweenStart, which
  // draws a new one on each call.
  tweenRotatetable = tween::Options::Make("z", static_cast<float>(engine::Random::Range(-180, 180)), "islocal", true,
                                          "easetype", tween::EaseType::easeInOutCubic);
}

void Block::SwapStart(Block* partner, bool success) {
  SwapStart(partner, success, tween::EaseType::easeInOutCubic, false, false, {}, false, {});
}

// The cell itself never moves. Its sprite is placed where the contents came from and travels back
// to the cell, while a refused swap leaves the travel to UpdateSwapMotion.
void Block::SwapStart(Block* partner, bool success, tween::EaseType easeType, bool withLine, bool lastFlag,
                      const engine::Vector3& lastPos, bool nadare, const std::vector<engine::Vector3>& path) {
  BlockManager& board = *blockManager;
  swapSuccess = success;
  swapBlock = partner;
  const engine::Vector3 home = transform().localPosition();
  // lastPos wins if lastFlag is set, then the partner's position; with neither, the sprite starts
  // at home.
  const engine::Vector3 start = lastFlag ? lastPos : (partner ? partner->transform().localPosition() : home);
  // The offset is relative to the cell: with home at x = 2 and the partner at x = 3 the sprite
  // starts at +1 and glides to 0.
  looks::SetLocalPosition(sprite, start - home);
  // A cell restarted during a swap is not counted again. UpdateJudge waits for swapTotal to drop
  // to zero, so an extra count would stall it until the watchdog steps in.
  if (!swapCounted) {
    swapCounted = true;
    ++board.swapTotal;
  }
  if (success) {
    engine::GameObject* spriteObject = looks::ObjectOf(sprite);
    // The time grows with the number of points, so a path of 3 takes three times swapTime. A path
    // with fewer than two points falls back to the straight tween.
    if (nadare && path.size() >= 2) {
      tween::Options options =
          tween::Options::Make("path", path, "time", BlockManager::swapTime * static_cast<float>(path.size()),
                               "easetype", easeType, "oncomplete", "SwapFinish", "oncompletetarget", gameObject());
      tween::Tween::MoveTo(spriteObject, options);
    } else {
      tweenSwapTable.Set("easetype", easeType);
      tween::Tween::MoveTo(spriteObject, tweenSwapTable);
      if (withLine && lineSprite) {
        looks::SetLocalPosition(lineSprite, start - home);
        tweenSwapLineTable.Set("easetype", easeType);
        tween::Tween::MoveTo(looks::ObjectOf(lineSprite), tweenSwapLineTable);
      }
    }
  } else {
    // A bounce starts from the rest position, since no tween is running and UpdateSwapMotion sets
    // the offset every frame.
    SetBlockPos({0, 0, blockPosValue.z});
  }
  statusValue = Status::Swap;
}

void Block::UpdateMove() {
  switch (statusValue) {
    case Status::Wait: UpdateWaitAnimation(engine::Time::deltaTime()); break;
    case Status::Fall: UpdateFall(); break;
    case Status::Swap:
      if (!blackHoleAnimeFlag) UpdateSwapMotion();
      break;
  }
}

// Alternates between a rest of 1 to 160 seconds and a one-second animation. The timer counts down,
// so t runs from 1 to 0 during an animation. Drawing type 0 gives a second without motion, after
// which the draw is repeated.
void Block::UpdateWaitAnimation(float dt) {
  waitAnimationTimer -= dt;
  if (waitAnimationTimer < 0) {
    if (waitAnimationType != 0) {
      waitAnimationTimer = engine::Random::Range(1.0f, 160.0f);
      waitAnimationType = 0;
      return;
    }
    waitAnimationTimer = 1.0f;
    waitAnimationType = engine::Random::Range(0, 4);
  }
  const float t = waitAnimationTimer;
  const engine::Vector3 s = attribute().spriteScale;
  switch (waitAnimationType) {
    // One full swing: the sine is zero at t = 1 and t = 0, so the sprite starts and ends upright.
    case 1: looks::SetRotationZ(sprite, waitRotateZ * std::sin(2 * kBlockMotionPi * t)); break;
    case 2:
      looks::SetScale(sprite, {s.x + waitScale1 * std::sin(4 * kBlockMotionPi * (t + 1)),
                               s.y + waitScale1 * std::cos(4 * kBlockMotionPi * t), s.z});
      break;
    // Narrows and stretches the sprite, most strongly at t = 0.5, while the 300 * t term adds a
    // shiver of about 48 beats a second.
    case 3:
      looks::SetScale(sprite, {s.x - waitScale2 * std::sin(kBlockMotionPi * t) + waitScale3 * std::sin(300 * t),
                               s.y + waitScale2 * std::sin(kBlockMotionPi * t), s.z});
      break;
    default: break;
  }
}

void Block::UpdateFall() {
  BlockManager& board = *blockManager;
  // An empty cell has nothing to drop, so it settles at once and gives back its count without
  // asking for a judge.
  if (Is(BlockType::Empty)) {
    SetStatus(Status::Wait);
    --board.fallTotal;
    return;
  }
  fallWaitTimer -= engine::Time::deltaTime();
  if (fallWaitTimer > 0) return;
  const float dt = engine::Time::smoothDeltaTime();
  // Speed is updated first and then the position. blockPosValue is the offset from the cell, so a
  // fall ends when y reaches 0. If gravity were -50, a first step of 0.02 s would give a speed of
  // -1 and move the contents by -0.02.
  posMoveY += dt * BlockManager::gravity;
  engine::Vector3 offset = blockPosValue;
  offset.y += posMoveY * dt;
  offset.x = 0;
  // Clears any tilt or stretch the idle animation left behind.
  looks::SetScale(sprite, attribute().spriteScale);
  looks::SetRotationZ(sprite, 0);
  SetBlockPos(offset);
  if (offset.y > 0) return;
  posMoveY = 0;
  // The last step usually overshoots, for example to -0.03, so the offset is set to exactly 0.
  offset.y = 0;
  SetBlockPos(offset);
  // Gives back the count added when the fall began; each change to Fall needs its own ++fallTotal,
  // or the judge runs too early.
  --board.fallTotal;
  board.judgeFlag = true;
  // Has to come before ClearBlockTweenStart, which returns at once unless the cell is at rest.
  SetStatus(Status::Wait);
  board::Play(BoardSound::FallFinish, true);
  if (attribute().clearBlockFlag) ClearBlockTweenStart();
  CheckKeyBottom();
}

void Block::UpdateSwapMotion() {
  swapTimer += engine::Time::smoothDeltaTime();
  if (swapSuccess) {
    // The tween moves the sprite, and the cell's stored offset is copied from it each frame to
    // keep the two in step. The tween's completion call ends the swap.
    SetBlockPos(looks::LocalPosition(sprite));
    return;
  }
  // Half a sine wave: at half of kBounceTime v is 1 and the contents reach the partner's place,
  // and at the full time they are back at 0. Without a partner the cell stands still for the same
  // time.
  const float v = std::sin(kBlockMotionPi * swapTimer / kBounceTime);
  Block* partner = swapBlock.get();
  const engine::Vector3 toward = partner ? partner->transform().localPosition() - transform().localPosition()
                                         : engine::Vector3{};
  SetBlockPos({v * toward.x, v * toward.y, blockPosValue.z});
  if (swapTimer >= kBounceTime) SwapFinish();
}

void Block::ResetSpritePose() {
  looks::SetRotationZ(sprite, 0);
  looks::SetScale(sprite, attribute().spriteScale);
}

// The spin ends after 1.8 seconds and the shrink after 2, and only the shrink reports back, so
// ResetTweenEnd runs once per cell with both motions over.
void Block::ResetTweenStart() {
  engine::GameObject* spriteObject = looks::ObjectOf(sprite);
  tween::Tween::ScaleTo(spriteObject, tween::Options::Make("x", 0.01f, "y", 0.01f, "time", 2.0f, "islocal", true,
                                                           "easetype", tween::EaseType::easeInOutCubic, "oncomplete",
                                                           "ResetTweenEnd", "oncompletetarget", gameObject()));
  tween::Tween::RotateTo(spriteObject,
                         tween::Options::Make("z", static_cast<float>(engine::Random::Range(-180, 180)), "time", 1.8f,
                                              "islocal", true, "easetype", tween::EaseType::easeInOutCubic));
}

void Block::ResetTweenEnd() {
  BlockManager& board = *blockManager;
  --board.resetBlockCount;
  releaseFlag = false;
  looks::SetScale(sprite, attribute().spriteScale);
  // Undoes the random spin by copying the rotation of the blockBase sprite.
  if (board.blockBase && board.blockBase->sprite) {
    looks::ObjectOf(sprite)->transform().SetLocalRotation(
        looks::ObjectOf(board.blockBase->sprite)->transform().localRotation());
  }
  looks::Play(particle);
  // resetBlockCount must equal the number of cells being animated, because the board is filled
  // anew only when the last of them reports.
  if (board.resetBlockCount == 0) {
    board.CreateBlocks();
    SetStatus(Status::Fall);
    ++board.fallTotal;
  }
}
