// The board's frame: the swap, judge, release, chain-end and hint steps in this order, gated by
// the turn counters, with the settle and release watchdogs that unstick them.

#include <cmath>

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "toolkit/Debug.h"
#include "tween/Tween.h"

namespace {
constexpr float kBlockManagerTurnPi = 3.14159265358979f;

// Looks at the first touch only; every phase but Ended and Canceled counts as down.
bool TouchDown() {
  if (engine::Input::touchCount() == 0) return false;
  const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
  return phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled;
}
}  // namespace

void BlockManager::InitStop() {
  stopFlag = false;
  swapEndFlag = false;
}

void BlockManager::InitSwap() {
  catchBlock = nullptr;
  swapBlock = nullptr;
}

void BlockManager::InitJudge() {
  judgeFlag = false;
  fallTotal = 0;
}

// Makes one counter per sprite name, so spriteNamesValue has to be filled before this runs.
void BlockManager::InitBlockRelease() {
  releaseFlag = false;
  releaseFinish = 0;
  releaseTotal = 0;
  releaseScore = 0;
  for (size_t i = 0; i < spriteNamesValue.size(); ++i) colorReleaseCountsValue.push_back(0);
}

void BlockManager::InitCombo() { comboCount = 0; }

// Besides marking the change, this holds back the next Judge: UpdateJudge waits until changeTime
// has passed half a second.
void BlockManager::SetChangeFlagTrue() {
  changeFlag = true;
  eatBlockBreakFlag = true;
}

void BlockManager::Update() {
  // Stopping freezes the watchdogs as well, so no wait time builds up while the board is stopped.
  if (stopFlag) return;
  // Swaps go first so that a swap started in this frame has raised swapTotal before the judge and
  // release steps read it.
  UpdateSwap();
  UpdateJudge();
  UpdateBlockRelease();
  UpdateCombo();
  UpdateHint();
  UpdateSlow();
  UpdateBlackHole();
}

void BlockManager::UpdateSwap() {
  if (swapEndFlag || stalemateFlag) return;
  if (missionWindowWindow && missionWindowWindow->activeInHierarchy()) return;
  // Drives the pulse of the held cell from -pi to pi in steps of 0.1, about 63 frames a cycle,
  // counted in frames and not in seconds. The sine below turns it into a scale between 0.75 and
  // 1.25 of normal.
  if (catchCurve < kBlockManagerTurnPi) {
    catchCurve += 0.1f;
  } else {
    catchCurve = -kBlockManagerTurnPi;
  }
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) Catch();
  if (Block* held = catchBlock.get()) {
    looks::SetScale(held->sprite, held->attribute().spriteScale * (1 + 0.25f * std::sin(catchCurve)));
    // With the finger lifted and no partner named, the grab simply stays and waits for a second
    // touch.
    if (TouchDown() || swapBlock) SwapJudge();
  }
}

// Refills and slides the board, then judges it once everything is at rest. The refill also runs by
// itself every judgeSpan seconds, but judging needs judgeFlag.
void BlockManager::UpdateJudge() {
  const float dt = engine::Time::deltaTime();
  judgeTimer += dt;
  bool refill = judgeFlag;
  if (judgeTimer >= judgeSpan) {
    judgeTimer = 0;
    refill = true;
  }
  if (refill) {
    // Row numbers grow downward, so both passes work from the bottom up. They stay separate so
    // that every nadareMoveList is empty and every waiting empty cell has been handled before the
    // first Nadare call.
    for (int32_t x = 0; x < blockTotalX; ++x) {
      for (int32_t y = blockTotalY - 1; y >= 0; --y) {
        Block* cell = Cell(x, y);
        if (cell == nullptr) continue;
        if (cell->attribute().emptyFlag && cell->status() == Block::Status::Wait) BlockReleaseAndCreate(x, y);
        cell->nadareMoveList.clear();
      }
    }
    for (int32_t y = blockTotalY - 1; y >= 0; --y) {
      for (int32_t x = 0; x < blockTotalX; ++x) {
        if (Block* cell = Cell(x, y)) Nadare(x, y, cell);
      }
    }
  }
  if (!judgeFlag) return;
  if (changeFlag) changeTime += dt;
  // The counters are tested with <= 0 so that a count that slipped below zero is logged and reset
  // instead of blocking the judge.
  if (fallTotal <= 0 && swapTotal <= 0 && (!changeFlag || changeTime > 0.5f)) {
    changeTime = 0;
    changeFlag = false;
    if (fallTotal < 0) Debug::LogError("fallTotal = " + std::to_string(fallTotal));
    if (swapTotal < 0) Debug::LogError("swapTotal = " + std::to_string(swapTotal));
    fallTotal = 0;
    fallWaitTime = 0;
    swapTotal = 0;
    // Lowered before Judge and the callbacks, so a judgeFlag they raise again survives for the
    // next frame.
    judgeFlag = false;
    Judge();
    SendCallMethodList(judgeTimingCallMethodList);
    return;
  }
  fallWaitTime += dt;
  // Too long without settling: all cells are forced to rest. judgeFlag stays up, so the judge can
  // run on the next frame that finds the counters at zero.
  if (fallWaitTime > kFallWaitLimit) {
    Debug::LogError("fallWaitTime > " + std::to_string(static_cast<int>(kFallWaitLimit)));
    fallTotal = 0;
    swapTotal = 0;
    for (auto& row : blocks) {
      for (auto& ref : row) {
        Block* cell = ref.get();
        if (cell == nullptr) continue;
        tween::Tween::Stop(cell->gameObject(), true);
        // Must follow swapTotal back to zero; a cell still marked as counted would not be added by
        // its next SwapStart, and the judge would not wait for it.
        cell->swapCounted = false;
        cell->SetStatus(Block::Status::Wait);
      }
    }
  }
}

void BlockManager::UpdateBlockRelease() {
  if (swapTotal != 0 || releaseTotal <= 0) return;
  // Each finished wave of releases adds one to the combo, and UpdateCombo later takes a combo
  // above zero as the sign that a chain took place.
  if (releaseFinish >= releaseTotal) {
    releaseWaitTime = 0;
    ++comboCount;
    ReleaseFinish();
    return;
  }
  releaseWaitTime += engine::Time::deltaTime();
  if (releaseWaitTime > kReleaseWaitLimit) {
    Debug::LogError("releaseWaitTime > 3");
    Debug::LogError("releaseFinish = " + std::to_string(releaseFinish));
    Debug::LogError("releaseTotal = " + std::to_string(releaseTotal));
    // Only evens out the counts; the next frame then takes the normal finish path above, which
    // also clears the wait time.
    releaseFinish = releaseTotal;
  }
}

// The end of a chain, when falls, releases and swaps are all at zero. comboCount is cleared first,
// so this happens once per chain, and the swaps started below raise swapTotal again.
void BlockManager::UpdateCombo() {
  if (comboCount <= 0 || fallTotal != 0 || releaseTotal != 0 || swapTotal != 0) return;
  comboCount = 0;
  for (int32_t x = 0; x < blockTotalX; ++x) {
    for (int32_t y = 0; y < blockTotalY; ++y) {
      Block* cell = Cell(x, y);
      if (cell == nullptr) continue;
      if (cell->attribute().autoMoveFlag && cell->status() == Block::Status::Wait) {
        // Paired steps to the four neighbours: index 0 is up, 1 down, 2 left and 3 right.
        static constexpr int kDx[] = {0, 0, -1, 1};
        static constexpr int kDy[] = {-1, 1, 0, 0};
        // Ten random tries, not a search: a cell with few usable neighbours may stay where it is
        // this time.
        for (int tryIndex = 0; tryIndex < 10; ++tryIndex) {
          const int direction = engine::Random::Range(0, 4);
          Block* partner = Cell(x + kDx[direction], y + kDy[direction]);
          if (partner == nullptr || partner->status() != Block::Status::Wait || !partner->CanSwap() ||
              partner->timeBombCount == 1) {
            continue;
          }
          BlockSwap(cell, partner, true);
          // SwapStart puts both cells in the Swap status, so the later tests for Wait skip them
          // and contents moved ahead of the loop are not moved twice.
          cell->SwapStart(partner, true);
          partner->SwapStart(cell, true);
          break;
        }
      }
      if (cell->attribute().autoColorChangeFlag && cell->status() == Block::Status::Wait) {
        const BlockAttribute& own = cell->attribute();
        cell->ChangeBlockColor(engine::Random::Range(0, static_cast<int32_t>(own.spriteNames.size())));
        cell->UpdateParticle();
        // The material list may be shorter than the list of colours, in which case the particle
        // keeps its material.
        if (cell->blockColor >= 0 && static_cast<size_t>(cell->blockColor) < own.bonusParticleMaterialList.size()) {
          looks::SetMaterial(cell->bonusParticle, own.bonusParticleMaterialList[static_cast<size_t>(cell->blockColor)]);
        }
        looks::Play(cell->particle);
        // A new colour can complete a run, yet nothing moves that would ask for a judge, so it is
        // requested here.
        judgeFlag = true;
      }
      if (cell->attribute().autoLongSwapFlag && cell->status() == Block::Status::Wait) {
        for (int tryIndex = 0; tryIndex < 10; ++tryIndex) {
          const int32_t py = engine::Random::Range(0, blockTotalY);
          const int32_t px = engine::Random::Range(0, blockTotalX);
          Block* partner = Cell(px, py);
          if (partner == nullptr || partner->status() != Block::Status::Wait || !partner->CanSwap() ||
              partner->timeBombCount == 1) {
            continue;
          }
          const BlockAttribute& own = cell->attribute();
          // The particle takes the colour that is leaving, so this has to come before BlockSwap
          // replaces blockColor.
          if (cell->blockColor >= 0 && static_cast<size_t>(cell->blockColor) < own.particleMaterialList.size()) {
            looks::SetMaterial(cell->particle, own.particleMaterialList[static_cast<size_t>(cell->blockColor)]);
          }
          looks::Play(cell->particle);
          BlockSwap(cell, partner, true);
          cell->SwapStart(partner, true);
          partner->SwapStart(cell, true);
          break;
        }
      }
    }
  }
  UpdateObstacles();
  LineMove();
  BlackHoleMove();
  SendCallMethodList(comboFinishCallMethodList);
  SendCallMethodList(judgeTimingCallMethodList);
}
