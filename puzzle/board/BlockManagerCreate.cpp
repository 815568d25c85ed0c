// Board creation: the grid, the stage record and its layout, colours dealt without ready-made
// runs (collecting reach candidates for the move guarantee), backgrounds and boosters. The first
// creation reads the stage; every later one (a reshuffle) keeps kinds and deals colours anew.

#include <algorithm>
#include <string>

#include "engine/Random.h"
#include "map/WorldManager.h"
#include "playerdata/SaveData.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/Clover.h"
#include "puzzle/stages/StageData.h"
#include "puzzle/stages/StageModeManager.h"
#include "puzzle/stages/StageRecord.h"
#include "toolkit/Debug.h"

namespace {

using DataOffset = StageData::DataOffset;

// Writes the character as hexadecimal, from the highest digit down: four digits up to 0xFFFF, six
// above. 0x41 gives "U+0041" and 0x1F600 gives "U+01F600".
std::string CodePointText(char32_t c) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string text = "U+";
  for (int shift = (c > 0xFFFF ? 20 : 12); shift >= 0; shift -= 4) text += kHex[(c >> shift) & 0xF];
  return text;
}

}  // namespace

// Stage numbers start at 1 while records are read by index, hence n - 1. The layout is checked in
// full before anything is handed over, so on failure the caller's record is untouched and the log
// names the first bad cell: index 13 on a board 9 wide is cell 4,1.
bool BlockManager::ReadStageRecord(StageRecord& record) {
  const int32_t n = WorldManager::GetStageNumber();
  std::string error;
  auto read = StageRecord::Read(WorldManager::GetStageData(), n - 1, blockTotalX * blockTotalY, error);
  if (read) {
    for (int32_t i = 0; i < blockTotalX * blockTotalY; ++i) {
      if (!IsLayoutCharacter(read->layout[static_cast<size_t>(i)])) {
        error = "stage " + std::to_string(n) + " layout character " +
                CodePointText(read->layout[static_cast<size_t>(i)]) + " at cell " + std::to_string(i % blockTotalX) +
                "," + std::to_string(i / blockTotalX) + " is not a board character";
        read.reset();
        break;
      }
    }
  }
  if (!read) {
    Debug::LogError("BlockManager: the stage cannot start: " + error);
    return false;
  }
  record = std::move(*read);
  return true;
}

void BlockManager::CreateBlocks() {
  if (stageError) return;
  if (!blockBase) {
    Debug::LogError("blockBaseが指定されていません");
    return;
  }
  if (!blockBase->sprite) Debug::LogError("spriteが指定されていません");

  const int32_t n = WorldManager::GetStageNumber();
  const bool first = firstCreate;
  if (first && StageData::EndlessEventFlag()) {
    if (EventStageWidth < 1 || EventStageHeight < 1) {
      Debug::LogError("BlockManager: the stage cannot start: the endless board is " + std::to_string(EventStageWidth) +
                      " x " + std::to_string(EventStageHeight));
      stageError = true;
      stopFlag = true;
      return;
    }
    // The size must be settled before the record is read, because ReadStageRecord expects one
    // layout character per cell.
    blockTotalX = EventStageWidth;
    blockTotalY = EventStageHeight;
  }
  StageRecord record;
  const bool readsRecord = first && n != -1;
  if (readsRecord && !ReadStageRecord(record)) {
    stageError = true;
    stopFlag = true;
    return;
  }

  if (first) {
    // Built before the cells are placed, since PlaceCell gives them kinds and reads their
    // attributes.
    InitBlockAttribute();
    if (Clover* base = _cloverBase.get()) base->gameObject()->SetActive(false);
  }
  if (first && StageData::EndlessEventFlag() && blockScale) {
    // The longer side decides the shrink: a 12 x 10 board with an EventBlockTotal of 8 gives 1.5,
    // and the scale is divided by that. Doing this on the first creation alone keeps reshuffles
    // from shrinking the board again.
    const float m = static_cast<float>(std::max(blockTotalX, blockTotalY)) / static_cast<float>(EventBlockTotal);
    engine::Transform& t = blockScale->transform();
    t.SetLocalScale(t.localScale() / m);
  }
  if (blocks.empty()) {
    blocks.assign(static_cast<size_t>(blockTotalY), std::vector<engine::Ref<Block>>(static_cast<size_t>(blockTotalX)));
  }
  if (readsRecord) {
    blockColorTotal = std::max(0, record.Number(DataOffset::BlockColorTotal));
    plateTotal = clearBlockAExist = clearBlockBExist = clearBlockCExist = clearBlockExist = 0;
    clearBlockATotal = record.Number(DataOffset::ClearBlockA);
    clearBlockBTotal = record.Number(DataOffset::ClearBlockB);
    clearBlockCTotal = record.Number(DataOffset::ClearBlockC);
    clearBlockExistMax = record.Number(DataOffset::ClearBlockExistTotal);
    // A stage that asks for clear blocks but allows none at a time is raised to one; totals of 2,
    // 0 and 0 with a limit of 0 give a limit of 1.
    if (clearBlockExistMax < 1 && (clearBlockATotal > 0 || clearBlockBTotal > 0 || clearBlockCTotal > 0)) {
      clearBlockExistMax = 1;
    }
    cloverCurrent = cloverNeed = enemyTotal = flowerCurrent = flowerNeed = ribbonTotal = 0;
    if (!StageModeManager::TryFlag && !StageModeManager::CreateFlag) {
      tutorialIndex = StageData::InitTutorialStageData(n);
      tutorialNextColor = StageData::GetTutorialStageData(tutorialIndex).value_or(std::vector<int32_t>{});
    }
  }

  reachBlockList.clear();
  reachColorList.clear();
  colorList.clear();
  for (int32_t c = 0; c < blockColorTotal; ++c) colorList.push_back(c);

  for (int32_t y = 0; y < blockTotalY; ++y) {
    // Row by row from the top left, so the cells to the left and above already have their colours
    // when DealColor compares with them.
    for (int32_t x = 0; x < blockTotalX; ++x) PlaceCell(x, y, readsRecord ? &record : nullptr);
  }
  blockBase->gameObject()->SetActive(false);

  PlaceBoosters();
  // Emptied once placed, so a reshuffle does not spend the same boosters again.
  startCreateBlocks.clear();
  if (first) {
    SetLineSprite();
    SetLockDoorFinish();
  }
  firstCreate = false;
  SetReach();
}

void BlockManager::PlaceCell(int32_t x, int32_t y, const StageRecord* record) {
  engine::Ref<Block>& slot = blocks[static_cast<size_t>(y)][static_cast<size_t>(x)];
  // A cell is made when its slot is empty and reused on later creations, which is how a reshuffle
  // keeps the kinds.
  if (!slot) {
    engine::GameObject* templateObject = blockBase->gameObject();
    engine::GameObject* copy = engine::GameObject::Instantiate(*templateObject, templateObject->parent(),
                                                               "Block" + std::to_string(y) + "_" + std::to_string(x));
    slot = copy->GetComponent<Block>();
  }
  Block* cell = slot.get();
  cell->Place(this, x, y);
  engine::Transform& t = cell->transform();
  // Centres the grid on the origin: with 9 columns, x = 0 lies 4 offsets to the left, x = 4 in the
  // middle and x = 8 4 offsets to the right. The minus sign on y puts row 0 at the top.
  const float px = blockOffsetX * (static_cast<float>(x) - static_cast<float>(blockTotalX - 1) / 2.0f);
  const float py = -blockOffsetY * (static_cast<float>(y) - static_cast<float>(blockTotalY - 1) / 2.0f);
  t.SetLocalPosition({px, py, t.localPosition().z});
  t.SetLocalScale(blockBase->transform().localScale());
  looks::SetRotationZ(cell->sprite, 0);
  cell->releaseFlag = false;
  cell->SetStatus(Block::Status::Wait);
  cell->SetBlockPos({0, 0, 0});
  // The kind must be set before the deal, because DealColor returns at once for a cell without
  // colour sprites.
  if (firstCreate) cell->SetType(Kind(BlockType::Normal));
  DealColor(cell, x, y);
  if (record != nullptr) {
    ApplyLayoutCharacter(cell, record->layout[static_cast<size_t>(x + blockTotalX * y)]);
    if (cell->attribute().enemyFlag) ++enemyTotal;
  }
  if (cell->background) {
    if (engine::GameObject* bg = cell->background->FindChild("Background")) {
      looks::SetName(looks::SpriteOf(bg), (x + y) % 2 == 0 ? "bg_block" : "bg_block_2");
    }
  }
}

// Draws colours without repetition until one completes no run of blockReleaseCount to the left or
// above. If all are refused, the last one drawn stays on the cell. With an accepted colour,
// near-runs are reported as candidates for a possible move.
void BlockManager::DealColor(Block* cell, int32_t x, int32_t y) {
  const int32_t n = blockReleaseCount;
  std::vector<int32_t> work = colorList;
  const size_t tries = work.size();
  size_t used = 0;
  while (!work.empty()) {
    const size_t drawn = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(work.size())));
    const int32_t c = work[drawn];
    work.erase(work.begin() + static_cast<std::ptrdiff_t>(drawn));
    if (!cell->HasColorSprites() || cell->attribute().onlyColor != -1) return;

    if (tutorialIndex == -1) {
      cell->ChangeBlockColor(c);
    } else {
      const auto& firstColor = StageData::tutorialStageData[static_cast<size_t>(tutorialIndex)].FirstColor;
      const size_t at = static_cast<size_t>(x + blockTotalX * y);
      const int32_t v = at < firstColor.size() ? firstColor[at] : 0;
      // Values below the colour count are plain colours and are tested first, so 7 means a line
      // block just when the board has at most 7 colours. A cell past the end of the list gets 0.
      if (v < blockColorTotal) {
        cell->ChangeBlockColor(v);
      } else if (v == 7) {
        cell->ChangeBlockColor(0);
        cell->SetType(Kind(BlockType::LineYRelease));
      } else if (v == 8) {
        cell->ChangeBlockColor(1);
        cell->SetType(Kind(BlockType::LineXRelease));
      } else if (v == 10) {
        cell->SetType(Kind(BlockType::SameColorRelease));
      } else if (v == 11) {
        cell->ChangeBlockColor(2);
        cell->SetType(Kind(BlockType::Bomb));
      } else {
        cell->ChangeBlockColor(v);
      }
    }
    if (n < 2) return;

    // Near-runs to the left (L) and above (U); a run of n would be ready-made.
    Block* left = nullptr;
    Block* up = nullptr;
    bool rejected = false;
    // Walks away from the cell in one direction, with m as the run length so far. For a run of 3,
    // one equal neighbour sets end and raises m to 2; a second equal one sets rejected. A null
    // cell ends the walk with nothing to report.
    auto look = [&](int dx, int dy, Block*& end) {
      int32_t m = 1;
      for (int32_t step = 1;; ++step) {
        Block* p = Cell(x - dx * step, y - dy * step);
        if (p == nullptr) return;
        if (p->blockColor != cell->blockColor || !p->HasColorSprites()) {
          // Stopped by a gap cell G: one cell of the same colour beyond it makes a reach.
          if (m == n - 2 && (dx ? x - m : y - m) >= 1) {
            // With a run of 3 and the cell at x = 4, the gap is x = 3 and the equal colour lies at
            // x = 2. The cells above and below the gap become candidates, since one of that colour
            // moved into the gap would complete the run.
            Block* gap = CheckswapPossible(x - dx * m, y - dy * m);
            Block* beyond = Cell(x - dx * (m + 1), y - dy * (m + 1));
            if (gap != nullptr && beyond != nullptr && beyond->HasColorSprites() &&
                beyond->blockColor == cell->blockColor) {
              CheckSameCheckAndSwapPossibleBlockAdd(cell->blockColor, x - dx * m + dy, y - dy * m + dx);
              CheckSameCheckAndSwapPossibleBlockAdd(cell->blockColor, x - dx * m - dy, y - dy * m - dx);
            }
          }
          return;
        }
        if (m >= n - 1) {
          rejected = true;
          return;
        }
        if (m == n - 2) end = p;
        ++m;
        if (m >= n) return;
      }
    };
    look(1, 0, left);
    if (!rejected) look(0, 1, up);
    if (rejected) {
      ++used;
      if (used >= tries) return;
      continue;
    }
    const int32_t color = cell->blockColor;
    if (left != nullptr) {
      // Both ends of the near-run are tried. For a pair at x = 3 and 4 the gap on the left is x =
      // 2, to be filled from x = 1 or from above or below it; on the right it is x = 5, filled
      // from x = 6 or its neighbours above and below. The block for up does the same vertically.
      if (CheckswapPossible(left->indexX - 1, left->indexY)) {
        CheckSameCheckAndSwapPossibleBlockAdd(color, left->indexX - 2, left->indexY);
        CheckSameCheckAndSwapPossibleBlockAdd(color, left->indexX - 1, left->indexY + 1);
        CheckSameCheckAndSwapPossibleBlockAdd(color, left->indexX - 1, left->indexY - 1);
      }
      if (CheckswapPossible(x + 1, y)) {
        CheckSameCheckAndSwapPossibleBlockAdd(color, x + 2, y);
        CheckSameCheckAndSwapPossibleBlockAdd(color, x + 1, y + 1);
        CheckSameCheckAndSwapPossibleBlockAdd(color, x + 1, y - 1);
      }
    }
    if (up != nullptr) {
      if (CheckswapPossible(up->indexX, up->indexY - 1)) {
        CheckSameCheckAndSwapPossibleBlockAdd(color, up->indexX, up->indexY - 2);
        CheckSameCheckAndSwapPossibleBlockAdd(color, up->indexX - 1, up->indexY - 1);
        CheckSameCheckAndSwapPossibleBlockAdd(color, up->indexX + 1, up->indexY - 1);
      }
      if (CheckswapPossible(x, y + 1)) {
        CheckSameCheckAndSwapPossibleBlockAdd(color, x, y + 2);
        CheckSameCheckAndSwapPossibleBlockAdd(color, x - 1, y + 1);
        CheckSameCheckAndSwapPossibleBlockAdd(color, x + 1, y + 1);
      }
    }
    sideReachBlockLeft = left;
    lengthReachBlockUp = up;
    return;
  }
}

void BlockManager::PlaceBoosters() {
  SaveData* save = SaveData::instance.get();
  for (Type kind : startCreateBlocks) {
    // This booster takes no cell: it adds to the extra touches, and when the touch count is
    // already set up, the new total is applied at once.
    if (kind == Type::AddTime) {
      if (save != nullptr) --save->data.movePlus;
      if (StageModeManager* controller = stageModeManager.get()) {
        controller->restTouchPlus += StageModeManager::RestTouchPlus;
        if (controller->restTouchInit && controller->restTouchTotal >= 1) {
          controller->SetRestTouch(controller->restTouchValue + controller->restTouchPlus);
        }
      }
      if (save != nullptr) ++save->data.itemUseTotal;
      continue;
    }
    Block* target = nullptr;
    // The limit ends the search on a board without a free Normal cell. A booster that finds no
    // place is passed over before the save is changed, so it is not charged.
    for (int tryIndex = 0; tryIndex < 1000 && target == nullptr; ++tryIndex) {
      const int32_t x = engine::Random::Range(0, blockTotalX);
      const int32_t y = engine::Random::Range(0, blockTotalY);
      Block* cell = Cell(x, y);
      if (cell != nullptr && cell->Is(Type::Normal) && !cell->rebornLockFlag) target = cell;
    }
    if (target == nullptr) continue;
    target->SetType(Kind(kind));
    if (save != nullptr) {
      switch (kind) {
        case Type::Slow: --save->data.slowPoint; break;
        case Type::SameColorRelease: --save->data.rainbowPoint; break;
        case Type::Bomb: --save->data.bombPoint; break;
        case Type::CrossRelease: --save->data.crossPoint; break;
        default: break;
      }
      ++save->data.itemUseTotal;
    }
  }
  // The boosters spent are stored at once, also when the start cost no life (whose save would
  // otherwise carry them): a kill during the stage never gives them back.
  if (save != nullptr && !startCreateBlocks.empty()) save->Save();
}
