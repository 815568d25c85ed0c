// What the stage flow asks of the board and the few commands it gives it: rest, cell selections,
// a special placed for the clear bonus, the result freeze, the five-moves banner and the time
// bonus of the add-time block.

#include <algorithm>

#include "engine/Random.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/BoardSound.h"
#include "puzzle/board/TypeChangeEffect.h"
#include "puzzle/stages/TimeGauge.h"
#include "ui/PropertyTweens.h"

// Walks the board row by row from row 0, so the result has a fixed order and callers that want
// chance must draw from it themselves. Positions without a cell are skipped, so keep receives a
// valid block.
template <class Keep>
std::vector<engine::Ref<Block>> BlockManager::CellsWhere(Keep keep) const {
  std::vector<engine::Ref<Block>> cells;
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x) {
      if (Block* cell = Cell(x, y); cell != nullptr && keep(*cell)) cells.emplace_back(cell);
    }
  }
  return cells;
}

// The board is at rest when nothing is being released, falling or swapped. With typeChangeCheck
// set, a running type change effect also counts as unrest.
bool BlockManager::CheckFree(bool typeChangeCheck) const {
  if (releaseFlag || fallTotal > 0 || releaseTotal > 0 || swapTotal > 0) return false;
  return !typeChangeCheck || !TypeChangeEffect::CheckActive();
}

std::vector<engine::Ref<Block>> BlockManager::GetNormalBlock() const {
  return CellsWhere([](const Block& cell) { return cell.Is(Type::Normal); });
}

// Returns nullopt only when the board has no Normal block at all; otherwise the list may be
// shorter than num. With xCheck on, no two picks share a column, so asking for four on a board
// three columns wide gives at most three.
std::optional<std::vector<engine::Ref<Block>>> BlockManager::GetNormalBlock(int32_t num, bool xCheck,
                                                                            bool yCheck) const {
  std::vector<engine::Ref<Block>> pool = GetNormalBlock();
  if (pool.empty()) return std::nullopt;
  std::vector<engine::Ref<Block>> picked;
  std::vector<int32_t> takenX;
  std::vector<int32_t> takenY;
  auto taken = [](const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
  };
  for (int32_t i = 0; i < num; ++i) {
    // A rejected cell leaves the pool for good, so no later pick offers it again.
    while (!pool.empty()) {
      const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pool.size())));
      Block* cell = pool[at].get();
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
      if (cell == nullptr || (xCheck && taken(takenX, cell->indexX)) || (yCheck && taken(takenY, cell->indexY)))
        continue;
      // Both coordinates are recorded whichever checks are on; the flags matter only when a
      // candidate is tested.
      takenX.push_back(cell->indexX);
      takenY.push_back(cell->indexY);
      picked.emplace_back(cell);
      break;
    }
  }
  return picked;
}

// Goes by the ability to match and not by type, so the result can differ from that of
// GetNormalBlock.
std::vector<engine::Ref<Block>> BlockManager::GetColorBlock() const {
  return CellsWhere([](const Block& cell) { return cell.CanMatch(); });
}

std::vector<engine::Ref<Block>> BlockManager::GetFlowerBlock() const {
  return CellsWhere([](const Block& cell) { return cell.Is(Type::Flower); });
}

// A cell qualifies through its attribute: a same-colour release list, a row or column release, or
// a nine-cell release.
std::vector<engine::Ref<Block>> BlockManager::GetNotExplosionSpecialBlock() const {
  return CellsWhere([](const Block& cell) {
    const BlockAttribute& a = cell.attribute();
    return !a.swapReleaseTypeSameColorList.empty() || a.lineXReleaseFlag || a.lineYReleaseFlag || a.nineReleaseFlag;
  });
}

// Turns one random Normal cell that is not being released into a special block. False means no
// such cell exists and nothing has changed.
bool BlockManager::SetSpecialBlock() {
  const std::vector<engine::Ref<Block>> cells = CellsWhere(
      [](const Block& cell) { return cell.Is(Type::Normal) && !cell.releaseFlag && !cell.releasePossibleStop; });
  if (cells.empty()) return false;
  static constexpr Type kSpecials[] = {Type::Bomb, Type::LineXRelease, Type::LineYRelease, Type::SameColorRelease};
  // The bound 4 is the length of kSpecials and must change with it.
  const Type special = kSpecials[engine::Random::Range(0, 4)];
  Block* cell = cells[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(cells.size())))].get();
  cell->TypeChangeTweenStart(Kind(special), false);
  return true;
}

// Edits the shared attribute of the Flower type, so the switch applies to the type and not to
// single cells. Passing false sets both attribute flags and plateChangeFlag to true, whatever they
// were before.
void BlockManager::ResultAction(bool resultFlag) {
  if (static_cast<size_t>(Kind(Type::Flower)) < blockAttributeList.size()) {
    BlockAttribute& flower = blockAttributeList[static_cast<size_t>(Kind(Type::Flower))];
    flower.releasePossible = !resultFlag;
    flower.sideReleaseFlag = !resultFlag;
  }
  plateChangeFlag = !resultFlag;
}

// moves5LeftFlag makes repeated calls harmless: banner and sound start once, until
// FinishMoves5Left clears the flag.
void BlockManager::SetMoves5Left() {
  if (moves5LeftFlag) return;
  moves5LeftFlag = true;
  if (engine::GameObject* banner = Moves5Left.get()) {
    banner->SetActive(true);
    if (auto* scale = banner->GetComponent<ui::ScaleTween>()) {
      // A tween that has already played sits at its end, so it is rewound before it plays again.
      scale->ResetToBeginning();
      scale->PlayForward();
    }
    if (auto* fade = banner->GetComponent<ui::AlphaTween>()) {
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
  board::PlayDelayed(BoardSound::Rest5Touch, 1.0f, 0.3f);
}

// Clears the flag even without a banner object, so that the next SetMoves5Left can play its sound
// again.
void BlockManager::FinishMoves5Left() {
  if (engine::GameObject* banner = Moves5Left.get()) banner->SetActive(false);
  moves5LeftFlag = false;
}

void BlockManager::AddTimeBlockBonus() {
  if (TimeGauge* gauge = timeGauge.get()) gauge->AddTime(addTimeBlockBonus, false);
}

const engine::MessageTable& BlockManager::Messages() const {
  // Methods are found by these strings, so renaming one means changing its text here and at the
  // senders. The base class table is passed in as well, and the static is built once, on the first
  // call.
  static const engine::MessageTable table({{"AddTimeBlockBonus", &BlockManager::AddTimeBlockBonus},
                                           {"SetMoves5Left", &BlockManager::SetMoves5Left},
                                           {"FinishMoves5Left", &BlockManager::FinishMoves5Left}},
                                          engine::Component::Messages());
  return table;
}
