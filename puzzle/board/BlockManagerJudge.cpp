// Runs and release: the judge over the whole board, the specials that long and crossing runs
// make, the points of each released cell, and the close of a release wave (side damage, goal
// counters, refill, the wave's payment and the clash sound).

#include <algorithm>

#include "playerdata/SaveData.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/EnemyExplosion.h"
#include "puzzle/board/BoardSound.h"
#include "toolkit/Debug.h"

namespace {

// Compares board positions, so a missing reference matches nothing.
bool SamePlace(const Block* cell, const engine::Ref<Block>& other) {
  const Block* o = other.get();
  return o != nullptr && o->indexX == cell->indexX && o->indexY == cell->indexY;
}

}  // namespace

// Horizontal runs are judged first and only mark their cells. Vertical runs then act at once and
// read those marks to find crossings, and the pass after them settles the marks that remain.
// Swapping the two scans would lose the crossings.
void BlockManager::Judge() {
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x) {
      Block* cell = Cell(x, y);
      if (cell == nullptr) continue;
      if (cell->changeTypeTemp() != 0) cell->TypeChangeTweenStart(cell->changeTypeTemp());
      if (cell->attribute().autoRelease) cell->ReleaseTweenStart();
    }
  }
  // Runs end before a cell that does not continue them; that cell may begin the next one.
  auto scan = [&](int32_t lines, int32_t length, auto cellAt, auto runEnds) {
    // runEnds gets the index just past the run and its length. Colours 1 1 1 2 report a run of 3
    // ending at 3, which covers cells 2, 1 and 0. Short and zero lengths are reported too, and the
    // receivers drop them.
    for (int32_t line = 0; line < lines; ++line) {
      int32_t same = 0;
      int32_t runColor = 0;
      for (int32_t i = 0; i < length; ++i) {
        Block* cell = cellAt(line, i);
        if (cell == nullptr) continue;
        if (same == 0) runColor = cell->blockColor;
        if (cell->blockColor == runColor && cell->status() == Block::Status::Wait && cell->CanMatch()) {
          ++same;
        } else {
          runEnds(line, i, same);
          runColor = cell->blockColor;
          same = cell->CanMatch() ? 1 : 0;
        }
      }
      // A run that touches the far edge has no following cell to end it, so it is reported here.
      runEnds(line, length, same);
    }
  };
  scan(
      blockTotalY, blockTotalX, [&](int32_t y, int32_t x) { return Cell(x, y); },
      [&](int32_t y, int32_t x, int32_t same) { BlockReleaseStartX(x, y, same); });
  scan(
      blockTotalX, blockTotalY, [&](int32_t x, int32_t y) { return Cell(x, y); },
      [&](int32_t x, int32_t y, int32_t same) { BlockReleaseStartY(x, y, same); });
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x) {
      Block* cell = Cell(x, y);
      if (cell == nullptr) continue;
      // A cell chosen to become a special changes kind instead of being released, so its release
      // mark is dropped first. Both marks are then reset for the next judge.
      if (cell->specialCreateSameXType != -1) {
        cell->TypeChangeTweenStart(cell->specialCreateSameXType);
        cell->xReleaseFlag = false;
      }
      if (cell->xReleaseFlag) cell->ReleaseTweenStart();
      cell->xReleaseFlag = false;
      cell->specialCreateSameXType = -1;
    }
  }
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x) {
      Block* cell = Cell(x, y);
      if (cell != nullptr && cell->attribute().clearBlockFlag) cell->ClearBlockTweenStart();
    }
  }
  judgeFlag = false;
}

// Marks the cells of a horizontal run, from x - 1 back to x - same, and picks at most one of them
// to become a special.
void BlockManager::BlockReleaseStartX(int32_t x, int32_t y, int32_t same) {
  if (same < blockReleaseCount || same <= 0) return;
  int32_t special = -1;
  for (int32_t k = 0; k < kBlockTypeCount; ++k) {
    // The first kind whose limit fits wins, so table order matters: for a run of 5, a kind asking
    // for 4 would hide a later one asking for 5.
    if (Attribute(k).specialCreateSameX <= same) {
      special = k;
      break;
    }
  }
  // Without a known pair of swapped cells, no special is made from the run's length.
  const bool pairKnown = catchBlockPrev && swapBlockPrev;
  bool placed = false;
  for (int32_t cx = x - 1; cx >= x - same; --cx) {
    Block* cell = Cell(cx, y);
    if (cell == nullptr) continue;
    // The special goes to a cell of the last swap, or failing that to the run's leftmost cell.
    // With x = 5 and same = 4, cells 4 to 1 are visited: a swap at 3 places it there, otherwise it
    // goes to 1.
    if (!placed && special != -1 && pairKnown && !cell->bombReleaseFlag &&
        (SamePlace(cell, swapBlockPrev) || SamePlace(cell, catchBlockPrev) || cx == x - same)) {
      cell->specialCreateSameXType = special;
      placed = true;
    }
    cell->xReleaseFlag = true;
  }
}

// Unlike the horizontal case, this starts the changes and releases immediately, going from the
// bottom of the run upward.
void BlockManager::BlockReleaseStartY(int32_t x, int32_t y, int32_t same) {
  if (same < blockReleaseCount || same <= 0) return;
  const bool pairKnown = catchBlockPrev && swapBlockPrev;
  bool placed = false;
  for (int32_t cy = y - 1; cy >= y - same; --cy) {
    Block* cell = Cell(x, cy);
    if (cell == nullptr) continue;
    bool taken = false;
    for (int32_t k = 0; k < kBlockTypeCount && !taken; ++k) {
      const BlockAttribute& kind = Attribute(k);
      // A horizontal mark on a cell of this vertical run means the two cross here. The mark is
      // cleared so that Judge does not release the new special.
      if (kind.specialCreateCross && cell->xReleaseFlag && !cell->bombReleaseFlag) {
        cell->TypeChangeTweenStart(k);
        cell->xReleaseFlag = false;
        placed = taken = true;
      } else if (kind.specialCreateSameY <= same && !placed && !cell->bombReleaseFlag && pairKnown &&
                 (SamePlace(cell, swapBlockPrev) || SamePlace(cell, catchBlockPrev) || cy == y - same)) {
        cell->TypeChangeTweenStart(k);
        placed = taken = true;
      }
    }
    if (!taken) {
      cell->ReleaseTweenStart();
      // Drops a special planned by the horizontal run, since this cell is now being released.
      cell->specialCreateSameXType = -1;
    }
  }
}

// The first matching case sets the points, so a colour-wide release pays 600 even if the cell has
// other traits. The sum stays in releaseScore until ReleaseFinish resets it.
void BlockManager::AddReleaseScore(Block* block) {
  const BlockAttribute& a = block->attribute();
  int32_t points = 20;
  if (a.sameColorReleaseFlag) {
    points = 600;
  } else if (a.lineXReleaseFlag || a.lineYReleaseFlag) {
    points = 300;
  } else if (a.nineReleaseFlag) {
    points = 150;
  } else if (block->specialCreateSameXType != -1) {
    const BlockAttribute& made = Attribute(block->specialCreateSameXType);
    // Takes the run length that the new kind asks for, horizontal first, with 100 treated as
    // unset. Limits of 100 across and 5 down give v = 5 and 120 points; lengths other than 4, 5
    // and 6 keep the basic 20.
    int32_t v = 0;
    if (made.specialCreateSameX >= 1 && made.specialCreateSameX != 100) {
      v = made.specialCreateSameX;
    } else if (made.specialCreateSameY >= 1 && made.specialCreateSameY != 100) {
      v = made.specialCreateSameY;
    }
    if (v == 4) points = 60;
    if (v == 5) points = 120;
    if (v == 6) points = 200;
  }
  releaseScore += points;
}

// Tells whether the release of sideBlock damages myBlock. The clover check comes last because it
// marks a leaf, which must not happen for a neighbour already ruled out.
bool BlockManager::CheckSideRelease(Block* sideBlock, Block* myBlock) const {
  if (sideBlock == nullptr) return false;
  // colorFlower counts from 1 and blockColor from 0, so 3 accepts only colour 2. Zero accepts any
  // colour.
  if (myBlock->colorFlower > 0 && myBlock->colorFlower != sideBlock->blockColor + 1) return false;
  if (!sideBlock->releaseFlag) return false;
  // A neighbour that itself breaks by side damage passes none on, so damage does not spread from
  // cell to cell within a wave.
  if (sideBlock->CanSideRelease()) return false;
  if (sideBlock->specialTypeChange) return false;
  if (sideBlock->Is(BlockType::Lock)) return false;
  // A clover takes damage only from a neighbour of an intact leaf's colour (and marks that leaf).
  return !myBlock->clover || myBlock->CloverColorCheck(sideBlock->blockColor, false, false);
}

// Closes a wave in a fixed order: side damage first, as it adds released cells, then effects and
// goal counters while the old kinds are still in place, then the refill that replaces them.
void BlockManager::ReleaseFinish() {
  std::vector<engine::Ref<Block>> hinderSources;
  for (int32_t x = 0; x < blockTotalX; ++x) {
    for (int32_t y = 0; y < blockTotalY; ++y) {
      Block* cell = Cell(x, y);
      if (cell == nullptr || !cell->CanSideRelease()) continue;
      // One accepted neighbour is enough and the rest are not asked, so a cell loses one life per
      // wave however many neighbours are released. With 2 lives it survives the first wave and
      // breaks in the second.
      if (!CheckSideRelease(Cell(x, y - 1), cell) && !CheckSideRelease(Cell(x, y + 1), cell) &&
          !CheckSideRelease(Cell(x - 1, y), cell) && !CheckSideRelease(Cell(x + 1, y), cell)) {
        continue;
      }
      const BlockAttribute& a = cell->attribute();
      if (!a.specialBlockToHinderList.empty()) {
        // These cells are set aside and released after the wave's counters are reset, so they
        // belong to the next wave.
        hinderSources.push_back(cell);
        continue;
      }
      cell->AddLife(-1);
      if (cell->lifePoint >= 1) {
        if (DamageEffect* effect = damageEffect.get()) effect->Create(cell);
        continue;
      }
      if (a.eatFlag) {
        eatBlockBreakFlag = true;
        board::Play(BoardSound::MouseBorn, false);
      }
      if (cell->CloverColorBreak()) continue;
      if (a.sideSpecialReleaseFlag) {
        cell->ReleaseTweenStart();
      } else {
        // The flag lets the following passes count and refill this cell within the current wave.
        cell->releaseFlag = true;
        ReleaseEffect::Create(cell);
      }
    }
  }
  for (int32_t x = 0; x < blockTotalX; ++x) {
    for (int32_t y = 0; y < blockTotalY; ++y) {
      Block* cell = Cell(x, y);
      if (cell == nullptr || !cell->releaseFlag) continue;
      const BlockAttribute& a = cell->attribute();
      if (cell->particleFlag()) {
        if (a.explosionMaterial != nullptr && a.explosionParticlePlay) {
          looks::SetMaterial(cell->plateExplosion, a.explosionMaterial);
          looks::Play(cell->plateExplosion);
        }
        if (!a.bigParticleMaterialList.empty()) {
          // A colour without its own material falls back to the first entry; the list is known not
          // to be empty here.
          const size_t entry = cell->blockColor >= 0 &&
                                       static_cast<size_t>(cell->blockColor) < a.bigParticleMaterialList.size()
                                   ? static_cast<size_t>(cell->blockColor)
                                   : 0;
          looks::SetMaterial(cell->bigParticle, a.bigParticleMaterialList[entry]);
          looks::Play(cell->bigParticle);
        }
      }
      // A cell that had its particles switched off skips them for this release only.
      cell->SetParticleFlag(true);
      if (a.enemyFlag) {
        --enemyTotal;
        EnemyExplosion::Create(cell);
      }
      switch (static_cast<BlockType>(cell->type)) {
        case BlockType::Hinder:
        case BlockType::Hinder2: board::Play(BoardSound::HinderCrush, true); break;
        case BlockType::Lock: board::Play(BoardSound::LockCrush, true); break;
        case BlockType::Seed: board::Play(cell->colorFlower > 0 ? BoardSound::Mushroom : BoardSound::Seed, true); break;
        case BlockType::Sprout:
          // A released sprout adds a flower, and a released flower takes one away.
          ++flowerCurrent;
          board::Play(BoardSound::Flower, true);
          break;
        case BlockType::Flower:
          --flowerCurrent;
          board::Play(cell->colorFlower > 0 ? BoardSound::Mushroom : BoardSound::Seed, true);
          break;
        case BlockType::Ribbon1:
          --ribbonTotal;
          board::Play(BoardSound::Ribbon, true);
          break;
        default: break;
      }
      if (a.eatFlag) {
        eatBlockBreakFlag = true;
        board::Play(BoardSound::MouseBorn, false);
      }
      cell->specialTypeChange = false;
    }
  }
  for (auto& row : blocks) {
    for (auto& ref : row) {
      Block* cell = ref.get();
      if (cell == nullptr) continue;
      // Empty cells join the refill, so they are filled if their column has opened up. If it is
      // still blocked, BlockReleaseAndCreate makes them empty again.
      if (cell->attribute().emptyFlag) cell->releaseFlag = true;
      cell->bombReleaseFlag = false;
      cell->nineBombFlag = false;
    }
  }
  for (int32_t x = 0; x < blockTotalX; ++x) {
    // Goes from the bottom up because each refill draws on the cells above. With rows 1 and 2 of
    // three released, row 2 first receives the released contents of row 1 and needs a second call
    // to get a real block.
    for (int32_t y = blockTotalY - 1; y >= 0; --y) {
      Block* cell = Cell(x, y);
      // Each refill brings the released contents up by one cell at least, so a column is done
      // after at most its height of refills; the bound only guards against a broken kind table.
      for (int32_t guard = 0; cell != nullptr && cell->releaseFlag; ++guard) {
        if (guard > 2 * blockTotalY) {
          Debug::LogWarning("BlockManager: the refill of cell " + std::to_string(x) + "," + std::to_string(y) +
                            " does not settle; the cell is left as it is");
          cell->releaseFlag = false;
          break;
        }
        BlockReleaseAndCreate(x, y);
      }
    }
  }
  // The count is taken beforehand, so functions added during the loop wait for the next wave. The
  // second test covers a list that shrinks, and calling a copy keeps the function alive if its
  // entry goes.
  const size_t funcs = blockReleaseFuncs.size();
  for (size_t i = 0; i < funcs && i < blockReleaseFuncs.size(); ++i) {
    auto fn = blockReleaseFuncs[i];
    if (fn) fn();
  }
  if (!board::MusicMuted()) {
    // The value grows with the combo and stops at 1.3: a combo of 2 gives 0.9, and from 6 on it no
    // longer rises.
    board::PlayDelayed(BoardSound::BlockClash, std::min(0.7f + 0.1f * static_cast<float>(comboCount), 1.3f), 0.1f);
  }
  releaseScore = 0;
  releaseFinish = 0;
  releaseTotal = 0;
  releaseFlag = false;
  // Asks for another judge, since the refilled board may contain new runs.
  judgeFlag = true;
  for (auto& source : hinderSources) {
    if (Block* cell = source.get()) cell->ReleaseTweenStart();
  }
}
