// A cell's release: taking a life or starting the release, turning into another kind through the
// release machinery, and collecting a clear item that has reached the bottom.

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/board/TypeChangeEffect.h"
#include "tween/Tween.h"

// A hit on the cell. If life remains the cell only takes damage; otherwise it is released and
// counted on the board, where UpdateBlockRelease waits for releaseFinish to catch up with
// releaseTotal. Forcing skips the CanRelease and Wait tests, but not the first one.
void Block::ReleaseTweenStart(bool specialReleaseFlag, bool forcing) {
  if (releaseFlag || clover) return;
  if (!forcing && (!CanRelease() || statusValue != Status::Wait)) return;
  BlockManager& board = *blockManager;
  const Attribute& a = attribute();
  // With lifePoint 3 the cell drops to 2 and survives; with 1 it drops to 0 and is released.
  SetLife(lifePoint - 1);
  if (lifePoint >= 1) {
    if (DamageEffect* effect = board.damageEffect.get()) effect->Create(this);
    // A damaged cell is sent through a fall although it stays in place, so its landing in
    // UpdateFall raises judgeFlag and the board is judged again.
    ++board.fallTotal;
    SetStatus(Status::Fall);
    return;
  }
  // Set before any effect or callback runs, so a call that hits this cell again stops at the first
  // test and cannot count it twice.
  releaseFlag = true;
  board.releaseFlag = true;
  ++board.releaseTotal;
  board.AddReleaseScore(this);
  ReleaseEffect::Create(this);
  // The loop runs over a copy, so a call that alters the original list cannot disturb it.
  std::vector<CallMethod> startCalls = a.releaseTweenStartMethodList;
  for (CallMethod& call : startCalls) call.Send();
  ++board.releaseFinish;
  // The plate loses a life only when the cell has no kinds listed in releaseChangeType.
  if (a.releaseChangeType.empty()) AddPlateLife(-1);
  if (rebornCount == 3) {
    SetRebornCount(0);
    board::Play(BoardSound::RebornLockBreak, false);
  }
  // Releasing this cell turns every cell of the listed kinds into a Hinder. One that is busy at
  // that moment only stores the request.
  if (!a.specialBlockToHinderList.empty()) {
    const std::vector<int32_t> kinds = a.specialBlockToHinderList;
    for (int32_t y = 0; y < board.blockTotalY; ++y) {
      for (int32_t x = 0; x < board.blockTotalX; ++x) {
        for (int32_t kind : kinds) {
          Block* cell = board.Cell(x, y);
          if (cell == nullptr || cell->type != kind) continue;
          cell->particleFlagValue = false;
          cell->TypeChangeTweenStart(Kind(BlockType::Hinder), false);
        }
      }
    }
  }
  if (specialReleaseFlag) SpecialRelease();
}

void Block::ReleaseTweenEnd() {
  const Attribute& a = attribute();
  if (a.releaseTweenFinishMethodListBlock) a.releaseTweenFinishMethodListBlock(*this);
}

// Counts as a release on the board, just like ReleaseTweenStart, but costs no life point and plays
// a TypeChangeEffect.
void Block::TypeChangeTweenStart(int32_t newType, bool specialReleaseFlag) {
  const Attribute& a = attribute();
  // The change cannot start now, so the wanted kind is kept in changeTypeTempValue and changeType
  // stays as it is.
  if (releaseFlag || !CanRelease() || a.enemyFlag || statusValue != Status::Wait) {
    changeTypeTempValue = newType;
    return;
  }
  switch (static_cast<BlockType>(newType)) {
    case BlockType::Bomb:
    case BlockType::AutoReleaseBomb:
    case BlockType::LineXRelease:
    case BlockType::LineYRelease:
    case BlockType::AutoReleaseLineXRelease:
    case BlockType::AutoReleaseLineYRelease: board::Play(BoardSound::SpecialBlockCreate, true); break;
    case BlockType::SameColorRelease:
    case BlockType::AutoReleaseSameColorRelease: board::Play(BoardSound::RainbowBlockCreate, true); break;
    case BlockType::CrossRelease:
    case BlockType::AutoReleaseCrossRelease: board::Play(BoardSound::SpecialMixLine, true); break;
    default: break;
  }
  BlockManager& board = *blockManager;
  // Set before the effect is created, and the stored request is cleared so the same change is not
  // left pending.
  changeType = newType;
  changeTypeTempValue = 0;
  releaseFlag = true;
  board.releaseFlag = true;
  ++board.releaseTotal;
  board.AddReleaseScore(this);
  // Ends tweens still running on this object before the effect takes over.
  tween::Tween::Stop(gameObject());
  TypeChangeEffect::Create(this);
  ++board.releaseFinish;
  if (a.releaseChangeType.empty()) AddPlateLife(-1);
  if (rebornCount == 3) {
    SetRebornCount(0);
    board::Play(BoardSound::RebornLockBreak, false);
  }
  if (specialReleaseFlag) SpecialRelease();
}

// Collects the item once only pass-through cells lie beneath it. In the bottom row the loop has
// nothing to check and the item is collected at once, while a null cell below blocks it.
void Block::ClearBlockTweenStart() {
  if (statusValue != Status::Wait) return;
  BlockManager& board = *blockManager;
  for (int32_t y = indexY + 1; y < board.blockTotalY; ++y) {
    const Block* below = board.Cell(indexX, y);
    if (below == nullptr || !below->attribute().throughFlag) return;
  }
  // Held up by one during the replacement so that code reading fallTotal meanwhile does not take
  // the board for settled.
  ++board.fallTotal;
  // The colour selects which pair of totals drops: colour 1 lowers the B pair. Any other colour
  // lowers only the shared clearBlockExist.
  switch (blockColor) {
    case 0:
      --board.clearBlockATotal;
      --board.clearBlockAExist;
      break;
    case 1:
      --board.clearBlockBTotal;
      --board.clearBlockBExist;
      break;
    case 2:
      --board.clearBlockCTotal;
      --board.clearBlockCExist;
      break;
    default: break;
  }
  --board.clearBlockExist;
  if (RainbowBlockEffect* effect = board.rainbowBlockEffect.get()) effect->Create(this);
  board.BlockReleaseAndCreate(indexX, indexY);
  --board.fallTotal;
  board::Play(BoardSound::ClearBlock, false);
}
