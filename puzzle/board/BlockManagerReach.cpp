// Hints, reach and reshuffle: at rest the board looks for a standing swap and marks one after
// hintTime; with none it deals the colours anew. Every creation ends with the reach step, which
// makes sure a move exists, recolouring a few cells when needed, and reports a stalemate only
// when no recolouring can make one.

#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BlockLooks.h"
#include "puzzle/board/BlockManager.h"
#include "puzzle/board/SwapSearch.h"
#include "puzzle/stages/StageModeManager.h"
#include "shell/LocalizationCustom.h"

namespace {

// Offsets from a centre cell. The slant and change cells take the centre's colour, and exchanging
// the two swap cells should then complete a run of three.
struct Pattern {
  int slantX, slantY, changeX, changeY, swapX, swapY, swapX2, swapY2;
};

// In the first entry (-1,-1) and (1,0) are recoloured, and swapping (-1,0) with (-1,-1) puts three
// in a row around the centre. The last four entries instead move the centre itself between the two
// recoloured cells.
constexpr Pattern kNearPatterns[] = {
    {-1, -1, 1, 0, -1, 0, -1, -1}, {-1, 1, 1, 0, -1, 0, -1, 1},   {1, -1, -1, 0, 1, 0, 1, -1},
    {1, 1, -1, 0, 1, 0, 1, 1},     {-1, -1, 0, 1, 0, -1, -1, -1}, {-1, 1, 0, -1, 0, 1, -1, 1},
    {1, -1, 0, 1, 0, -1, 1, -1},   {1, 1, 0, -1, 0, 1, 1, 1},     {1, 1, -1, 1, 0, 1, 0, 0},
    {1, -1, -1, -1, 0, -1, 0, 0},  {1, 1, 1, -1, 1, 0, 0, 0},     {-1, 1, -1, -1, -1, 0, 0, 0},
};
// The recoloured cells are neighbours two and three steps away, and the centre steps next to them:
// with (2,0) and (3,0) coloured, swapping the centre with (1,0) fills 1, 2 and 3.
constexpr Pattern kFarPatterns[] = {
    {2, 0, 3, 0, 1, 0, 0, 0}, {-2, 0, -3, 0, -1, 0, 0, 0}, {0, 2, 0, 3, 0, 1, 0, 0}, {0, -2, 0, -3, 0, -1, 0, 0}};

}  // namespace

// Ends the current hint and asks for a new search. The two sprites get their normal scale back
// first, because the pulse in UpdateHint may have left them larger or smaller.
void BlockManager::InitHint() {
  cantSameCheckFlag = true;
  if (hintBlockA || hintBlockB) {
    if (Block* a = hintBlockA.get()) looks::SetScale(a->sprite, a->attribute().spriteScale);
    if (Block* b = hintBlockB.get()) looks::SetScale(b->sprite, b->attribute().spriteScale);
    hintBlockA = nullptr;
    hintBlockB = nullptr;
  }
  looks::Show(hintMark, false);
  hintTimer = 0;
}

// Every adjacent pair whose swap would stand, in the search order: column pairs (lower cell
// first) from the top row, then row pairs (right cell first); stops when `found` returns true.
template <class F>
bool BlockManager::ForEachStandingSwap(F found) {
  SwapSearch search(*this);
  const int32_t w = search.width();
  // The search numbers cells row by row, so an index splits into x and y by the width: with width
  // 7, index 16 is x 2, y 2.
  return search.ForEachStanding([&](int32_t a, int32_t b) { return found(Cell(a % w, a / w), Cell(b % w, b / w)); });
}

// Stops at the first standing swap, since the callback returns true at once.
bool BlockManager::SameCheckAll() {
  return ForEachStandingSwap([](Block*, Block*) { return true; });
}

// While anything moves, the hint is reset on each call. Once at rest, the board is searched one
// time; later calls only run the timer and the pulse.
void BlockManager::UpdateHint() {
  if (fallTotal != 0 || releaseTotal != 0 || swapTotal != 0) {
    InitHint();
    return;
  }
  if (cantSameCheckFlag) {
    cantSameCheckFlag = false;
    // Returning false keeps the search going, so both lists fill in step and the same index names
    // one pair.
    ForEachStandingSwap([this](Block* a, Block* b) {
      hintBlockAList.push_back(a);
      hintBlockBList.push_back(b);
      return false;
    });
    if (!hintBlockAList.empty()) {
      const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(hintBlockAList.size())));
      hintBlockA = hintBlockAList[pick];
      hintBlockB = hintBlockBList[pick];
      hintBlockAList.clear();
      hintBlockBList.clear();
    } else {
      // If Reset declines, cantSameCheckFlag stays false, so the search is not repeated until
      // InitHint asks for it again.
      Reset();
    }
  }
  Block* a = hintBlockA.get();
  Block* b = hintBlockB.get();
  if (a == nullptr || b == nullptr) return;
  hintTimer += engine::Time::deltaTime();
  if (hintTimer < hintTime) return;
  if (hintMark && !looks::Shown(hintMark)) {
    // The mark is placed once, when it appears: halfway between the two cells, 10 lower in z, and
    // turned by 90 degrees for a pair side by side in a row.
    looks::Show(hintMark, true);
    const engine::Vector3 pa = a->transform().localPosition();
    const engine::Vector3 pb = b->transform().localPosition();
    looks::SetLocalPosition(hintMark, {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, (pa.z + pb.z) / 2 - 10});
    looks::SetRotationZ(hintMark, a->indexX == b->indexX ? 0.0f : 90.0f);
  }
  // One curve drives everything: the sprites swing between 0.75 and 1.25 of their own scale while
  // the mark's alpha runs from 0 to 1.
  const float pulse = 1 + 0.25f * std::sin(catchCurve);
  looks::SetScale(a->sprite, a->attribute().spriteScale * pulse);
  looks::SetScale(b->sprite, b->attribute().spriteScale * pulse);
  looks::SetColor(hintMark, {1, 1, 1, 0.5f + 0.5f * std::sin(catchCurve)});
}

void BlockManager::Reset() {
  // No reshuffle while the stage shows its result.
  if (stalemateFlag || (stageModeManager && stageModeManager->resultFlag)) return;
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x) {
      if (Block* cell = Cell(x, y); cell != nullptr && cell->Is(Type::Normal)) TypeChangeEffect::Create(cell);
    }
  }
  CreateBlocks();
  // Clears the old pair and makes the next UpdateHint at rest search the new board.
  InitHint();
}

std::vector<int32_t> BlockManager::ColorSnapshot() const {
  std::vector<int32_t> colors;
  colors.reserve(static_cast<size_t>(blockTotalX * blockTotalY));
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x) {
      const Block* cell = Cell(x, y);
      // An absent cell still adds a 0, so that the position in the list matches the walk in
      // KeepIfStanding.
      colors.push_back(cell != nullptr ? cell->blockColor : 0);
    }
  }
  return colors;
}

// Keeps the present colours if some swap stands; otherwise goes back to the snapshot, which must
// be taken before the recolouring. Both walks go row by row, so changing one order alone would
// give colours to the wrong cells.
bool BlockManager::KeepIfStanding(const std::vector<int32_t>& before) {
  if (SameCheckAll()) return true;
  size_t i = 0;
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x, ++i) {
      Block* cell = Cell(x, y);
      if (cell != nullptr && cell->blockColor != before[i]) cell->ChangeBlockColor(before[i]);
    }
  }
  return false;
}

// Tries the cheapest way first: a swap that already stands, then the listed single-cell candidates
// in random order, then SetReachAbsolute. False is returned only when all three fail.
bool BlockManager::SetReach() {
  if (SameCheckAll()) return true;
  const size_t candidates = reachBlockList.size();
  for (size_t n = 0; n < candidates && !reachBlockList.empty(); ++n) {
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(reachBlockList.size())));
    Block* cell = reachBlockList[pick].get();
    const int32_t color = reachColorList[pick];
    // Cell and colour are matched by index, so both lists must lose the same entry.
    reachBlockList.erase(reachBlockList.begin() + static_cast<std::ptrdiff_t>(pick));
    reachColorList.erase(reachColorList.begin() + static_cast<std::ptrdiff_t>(pick));
    if (cell == nullptr) continue;
    const int32_t old = cell->blockColor;
    // A trial that writes the field directly; ChangeBlockColor is called only once the colour has
    // passed. If SameCheck finds a run here, the colour would match at once instead of waiting for
    // a swap, so the old one goes back.
    cell->blockColor = color;
    if (!SameCheck(cell)) {
      cell->blockColor = old;
      const std::vector<int32_t> before = ColorSnapshot();
      cell->ChangeBlockColor(color);
      // A candidate can be stale (its near-run re-dealt or covered by a booster since it was
      // listed): the recolouring counts only when it leaves a swap that really stands.
      if (KeepIfStanding(before)) return true;
      continue;
    }
    cell->blockColor = old;
  }
  if (SetReachAbsolute()) return true;
  // The window opens once per stalemate; later calls return false without opening it again.
  if (stalemateFlag) return false;
  stalemateFlag = true;
  OpenStalemateWindow();
  return false;
}

// Takes each cell that can match and swap as a centre, once and in random order, until
// SetReachImmediate succeeds with one.
bool BlockManager::SetReachAbsolute() {
  std::vector<Block*> centres;
  for (int32_t y = 0; y < blockTotalY; ++y) {
    for (int32_t x = 0; x < blockTotalX; ++x) {
      Block* cell = Cell(x, y);
      if (cell != nullptr && cell->CanMatch() && cell->CanSwap()) centres.push_back(cell);
    }
  }
  while (!centres.empty()) {
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(centres.size())));
    Block* centre = centres[pick];
    centres.erase(centres.begin() + static_cast<std::ptrdiff_t>(pick));
    if (SetReachImmediate(centre->indexX, centre->indexY)) return true;
  }
  return false;
}

// Tries the near patterns in random order and turns to the far ones only when all of them fail.
// The third argument of phase tells CheckSlantingAndSide that the two recoloured cells are
// neighbours.
bool BlockManager::SetReachImmediate(int32_t x, int32_t y) {
  Block* centre = Cell(x, y);
  if (centre == nullptr) return false;
  auto phase = [&](const Pattern* patterns, size_t count, bool exception) {
    std::vector<size_t> left;
    for (size_t i = 0; i < count; ++i) left.push_back(i);
    while (!left.empty()) {
      const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(left.size())));
      const Pattern& p = patterns[left[pick]];
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
      // Taken anew for each pattern, because a successful recolouring may also change cells next
      // to the pattern, and KeepIfStanding needs the colours from before all of that.
      const std::vector<int32_t> before = ColorSnapshot();
      if (CheckSlantingAndSide(centre, p.slantX, p.slantY, p.changeX, p.changeY, p.swapX, p.swapY, p.swapX2, p.swapY2,
                               exception) &&
          KeepIfStanding(before)) {
        return true;
      }
    }
    return false;
  };
  return phase(kNearPatterns, std::size(kNearPatterns), false) || phase(kFarPatterns, std::size(kFarPatterns), true);
}

// Checks that the four cells are usable, then gives slant and change the centre's colour on trial.
// A recoloured cell that forms a run at once has its neighbours recoloured to break it; if that
// fails for either, both get their old colours back.
bool BlockManager::CheckSlantingAndSide(Block* block, int32_t slantX, int32_t slantY, int32_t changeX, int32_t changeY,
                                        int32_t swapX, int32_t swapY, int32_t swapX2, int32_t swapY2, bool exception) {
  const int32_t x = block->indexX;
  const int32_t y = block->indexY;
  Block* slant = CheckSameCheckBlock(x + slantX, y + slantY);
  Block* change = CheckSameCheckBlock(x + changeX, y + changeY);
  if (slant == nullptr || change == nullptr || CheckswapPossible(x + swapX, y + swapY) == nullptr ||
      CheckswapPossible(x + swapX2, y + swapY2) == nullptr) {
    return false;
  }
  const int32_t color = block->blockColor;
  const int32_t slantOld = slant->blockColor;
  const int32_t changeOld = change->blockColor;
  slant->blockColor = color;
  change->blockColor = color;
  bool failed = false;
  if (SameCheck(slant)) failed = CheckNotExplosionColorAll(slant, block, exception ? change : nullptr);
  // The call stands before the || so that it runs even when the first check has already failed.
  if (SameCheck(change)) failed = CheckNotExplosionColorAll(change, block, exception ? slant : nullptr) || failed;
  if (failed) {
    slant->blockColor = slantOld;
    change->blockColor = changeOld;
    return false;
  }
  slant->ChangeBlockColor(color);
  change->ChangeBlockColor(color);
  return true;
}

// Looks at the four neighbours of a recoloured cell and tries to recolour those that share its
// colour. The centre and the excepted partner keep theirs, since the planned swap needs them.
bool BlockManager::CheckNotExplosionColorAll(Block* centerBlock, Block* mainBlock, Block* exceptionBlock) {
  static constexpr int kDx[] = {0, 0, 1, -1};
  static constexpr int kDy[] = {-1, 1, 0, 0};
  bool failed = false;
  for (int i = 0; i < 4; ++i) {
    Block* taken = CheckSameCheckBlock(centerBlock->indexX + kDx[i], centerBlock->indexY + kDy[i]);
    if (taken != nullptr && taken == mainBlock) {
      // When the neighbour is the centre itself, the cell beyond it is examined: from (3,2) with
      // the centre at (2,2) that is (1,2), which could complete the run through the centre.
      taken =
          CheckSameCheckBlock(2 * mainBlock->indexX - centerBlock->indexX, 2 * mainBlock->indexY - centerBlock->indexY);
    }
    if (taken == nullptr || taken == mainBlock || taken == exceptionBlock ||
        taken->blockColor != centerBlock->blockColor) {
      continue;
    }
    if (!CheckNotExplosionColor(taken, mainBlock)) failed = true;
  }
  return failed;
}

// Draws the colours in random order without repeating one. If none is accepted, the old colour
// returns and false makes CheckNotExplosionColorAll report a failure.
bool BlockManager::CheckNotExplosionColor(Block* blockBuff, Block* mainBlock) {
  const int32_t old = blockBuff->blockColor;
  std::vector<int32_t> left;
  for (int32_t c = 0; c < blockColorTotal; ++c) left.push_back(c);
  while (!left.empty()) {
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(left.size())));
    const int32_t color = left[pick];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    if (color != mainBlock->blockColor) blockBuff->blockColor = color;
    if (!SameCheck(blockBuff)) {
      blockBuff->ChangeBlockColor(color);
      return true;
    }
  }
  blockBuff->blockColor = old;
  return false;
}

// SetReach sets stalemateFlag before calling this, so the stalemate is on record even when there
// is no window to open.
void BlockManager::OpenStalemateWindow() {
  MessageWindow* window = stalemateTextWindow.get();
  if (window == nullptr) return;
  window->SetText(LocalizationCustom::Get("288", LocalizationCustom::LocalizeType::Normal));
  window->Open();
}
