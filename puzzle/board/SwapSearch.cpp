/*
 * Decides which swaps stand by working on flat slots instead of blocks. The constructor brings the
 * slots up to date, whole or in part, and records whether the board already holds a run. Stands
 * and ForEachStanding then test pairs against the slots, changing them at most for the length of
 * one test. One search at a time may use the board's kept copy, and its destructor gives it back.
 */
#include "puzzle/board/SwapSearch.h"

#include <array>
#include <bit>

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"

namespace {

bool ListHolds(const std::vector<int32_t>& list, int32_t kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

// The limit is the 64 bits of a partner mask; other kinds are looked up in their attributes each
// time.
bool KindInRules(int32_t kind) { return kind >= 0 && kind < 64; }

}  // namespace

SwapSearch::SwapSearch(const BlockManager& board)
    : board_(board),
      width_(std::max(0, board.blockTotalX)),
      height_(std::max(0, board.blockTotalY)),
      runLength_(board.blockReleaseCount) {
  // One border column serves two rows, as the right edge of one and the left edge of the next. A 3
  // x 3 board has stride 4 and 20 slots: cell (2, 0) is slot 6, slot 7 is border, and cell (0, 1)
  // is slot 8.
  stride_ = width_ + 1;
  step_[kLeft] = -1;
  step_[kRight] = 1;
  step_[kUp] = -stride_;
  step_[kDown] = stride_;
  const size_t count = static_cast<size_t>(stride_) * static_cast<size_t>(height_ + 2);
  const size_t cells = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  Kept& kept = board.keptSearch;
  // Refreshing the kept copy here would change slots under the outer walk. The pending change
  // marks are left alone for the next search that takes the kept copy.
  if (kept.inUse_) {
    own_.resize(count);
    slots_ = own_.data();
    kinds_ = &ownKinds_;
    kinds_->Forget();
    boardHasRun_ = Take(nullptr);
    return;
  }
  kept.inUse_ = true;
  walked_ = &kept;
  kinds_ = &kept.kinds_;
  // A new size or run length makes the old slots or the old run answer useless, so everything is
  // taken again.
  if (!kept.valid_ || kept.width_ != width_ || kept.height_ != height_ || kept.runLength_ != runLength_) {
    kept.slots_.resize(count);
    kept.fields_.resize(cells);
    slots_ = kept.slots_.data();
    kinds_->Forget();
    kept.hasRun_ = Take(kept.fields_.data());
    kept.width_ = width_;
    kept.height_ = height_;
    kept.runLength_ = runLength_;
    kept.valid_ = true;
    // One bit per cell, rounded up to whole words: 81 cells need 2.
    kept.changed_.assign((cells + 63) / 64, 0);
  } else {
    slots_ = kept.slots_.data();
    // Some write could not be tied to a cell, so the marks are not enough and every cell is read.
    if (kept.changes_ != WatchedChanges::count) {
      kinds_->Forget();  // the kinds' rules may have changed too
      kept.hasRun_ = Refresh(kept.hasRun_, kept.fields_.data(), nullptr);
    } else if (kept.anyChanged_) {
      kept.hasRun_ = Refresh(kept.hasRun_, kept.fields_.data(), &kept.changed_);
    }
    if (kept.anyChanged_) std::fill(kept.changed_.begin(), kept.changed_.end(), 0);
  }
  kept.changes_ = WatchedChanges::count;
  kept.anyChanged_ = false;
  boardHasRun_ = kept.hasRun_;
}

// A search with its own copy has walked_ null and leaves the outer search's mark standing.
SwapSearch::~SwapSearch() {
  if (walked_ != nullptr) walked_->inUse_ = false;
}

// Flags fit in 8 bits, so kUnknownKind, 0x100, cannot be mistaken for a worked-out value. Flags
// and partners are stored together, so known flags mean the partner mask is ready too.
uint8_t SwapSearch::KindFlags(int32_t kind) {
  const bool kept = KindInRules(kind);
  if (kept && kinds_->flags[static_cast<size_t>(kind)] != kUnknownKind)
    return static_cast<uint8_t>(kinds_->flags[static_cast<size_t>(kind)]);
  const BlockAttribute& a = board_.Attribute(kind);
  uint8_t f = 0;
  if (a.swapPossible) f |= kCanSwap;
  if (a.sameCheckFlag) f |= kContentMatches;
  if (a.swapSuccess) f |= kSwapSuccess;
  if (a.swapPossibleAllFlag) f |= kSwapAll;
  if (!a.swapPossibleTypeList.empty()) f |= kListed;
  if (kept) {
    uint64_t partners = 0;
    for (const int32_t partner : a.swapPossibleTypeList) {
      if (KindInRules(partner)) partners |= uint64_t{1} << partner;
    }
    kinds_->partners[static_cast<size_t>(kind)] = partners;
    kinds_->flags[static_cast<size_t>(kind)] = f;
  }
  return f;
}

SwapSearch::CellFields SwapSearch::FieldsOf(const Block& cell) {
  return CellFields{.kind = cell.type,
                    .color = cell.blockColor,
                    .present = true,
                    .waits = cell.status() == Block::Status::Wait,
                    .releasing = cell.releaseFlag,
                    .swapAllowed = cell.swapPossibleCustom,
                    .matchStopped = cell.sameCheckFlagStop,
                    .lock2 = cell.lock2Flag(),
                    .lock2X = cell.lock2IsXFlag()};
}

// Starts from the kind's flags and narrows them by the cell's state. Content behind a closed door
// gets kNoMatch here but keeps its colour and kContentMatches, since StandsAt needs both to judge
// it in another place.
SwapSearch::Slot SwapSearch::SlotOf(const CellFields& cell) {
  if (!cell.present) return kEmptySlot;
  uint8_t f = KindFlags(cell.kind);
  if (!cell.swapAllowed) f &= static_cast<uint8_t>(~kCanSwap);
  if (!cell.waits || cell.releasing) f &= static_cast<uint8_t>(~kContentMatches);
  if (cell.matchStopped) f |= kPlaceStops;
  if (cell.lock2) f |= kLock2;
  if (cell.lock2X) f |= kLock2X;
  return Slot{(f & kContentMatches) && !(f & kPlaceStops) ? cell.color : kNoMatch, cell.color, cell.kind, f};
}

template <class F>
void SwapSearch::ForEachCell(F visit) const {
  // Rows may be missing or shorter than the board's stated size; Take empties every slot first, so
  // the cells not visited stay empty.
  const size_t rows = std::min(board_.blocks.size(), static_cast<size_t>(height_));
  for (size_t y = 0; y < rows; ++y) {
    const auto& row = board_.blocks[y];
    const size_t columns = std::min(row.size(), static_cast<size_t>(width_));
    for (size_t x = 0; x < columns; ++x) visit(static_cast<int32_t>(x), static_cast<int32_t>(y), row[x].get());
  }
}

bool SwapSearch::Take(CellFields* fields) {
  std::fill(slots_, slots_ + static_cast<size_t>(stride_) * static_cast<size_t>(height_ + 2), kEmptySlot);
  if (fields != nullptr)
    std::fill(fields, fields + static_cast<size_t>(width_) * static_cast<size_t>(height_), CellFields{});
  ForEachCell([&](int32_t x, int32_t y, const Block* cell) {
    const CellFields now = cell != nullptr ? FieldsOf(*cell) : CellFields{};
    slots_[Framed(x, y)] = SlotOf(now);
    if (fields != nullptr) fields[x + width_ * y] = now;
  });
  // A run length below 2 counts as a run already held, which sends StandsAt to the window walk.
  return runLength_ < 2 || HoldsRun();
}

bool SwapSearch::Refresh(bool hadRun, CellFields* fields, const std::vector<uint64_t>* changed) {
  // Rows and columns are marked in 64-bit masks; a larger board is taken whole.
  if (width_ > 64 || height_ > 64) return Take(fields);
  uint64_t rows = 0, columns = 0;
  auto retake = [&](int32_t x, int32_t y, const CellFields& cell) {
    Slot& kept = slots_[Framed(x, y)];
    const Slot now = SlotOf(cell);
    // A write that leaves the slot as it was marks no line, so it costs no run search.
    if (now.match == kept.match && now.color == kept.color && now.kind == kept.kind && now.flags == kept.flags) return;
    kept = now;
    rows |= uint64_t{1} << y;
    columns |= uint64_t{1} << x;
  };
  if (changed == nullptr) {
    ForEachCell([&](int32_t x, int32_t y, const Block* cell) {
      CellFields& kept = fields[x + width_ * y];
      kept = cell != nullptr ? FieldsOf(*cell) : CellFields{};
      retake(x, y, kept);
    });
  } else {
    for (size_t word = 0; word < changed->size(); ++word) {
      // Each turn clears the lowest set bit. On a board 9 wide, bit 3 of word 1 is cell 67, which
      // is column 4, row 7.
      for (uint64_t bits = (*changed)[word]; bits != 0; bits &= bits - 1) {
        const int32_t at = static_cast<int32_t>(64 * word) + std::countr_zero(bits);
        retake(at % width_, at / width_, fields[at]);
      }
    }
  }
  // Without a changed slot the earlier answer holds. Where a run was held, the change may have
  // broken it while another remains, so the whole board is searched.
  if (rows == 0) return hadRun;
  if (runLength_ < 2) return true;
  // A run that was not there before goes along the row or the column of a changed cell.
  return hadRun ? HoldsRun() : HoldsRunAlong(rows, columns);
}

bool SwapSearch::Listed(const Slot& a, const Slot& b) {
  auto lists = [&](int32_t kind, int32_t partner) {
    if (!KindInRules(kind) || !KindInRules(partner))
      return ListHolds(board_.Attribute(kind).swapPossibleTypeList, partner);
    // Called only so that the partner mask is filled before it is read.
    KindFlags(kind);
    return ((kinds_->partners[static_cast<size_t>(kind)] >> partner) & 1) != 0;
  };
  // It is enough that one of the two kinds names the other.
  return lists(a.kind, b.kind) || lists(b.kind, a.kind);
}

// Counts equal neighbours and starts again at 1 on each new value. With a run length of 3, the
// matches 2, 2, 5, 5, 5 succeed at the fifth cell; a streak of kNoMatch does not count.
bool SwapSearch::RunInLine(int32_t first, int32_t step, int32_t length) const {
  int32_t color = kNoMatch, count = 0;
  for (int32_t i = 0, at = first; i < length; ++i, at += step) {
    const int32_t match = slots_[at].match;
    count = match == color ? count + 1 : 1;
    color = match;
    if (color != kNoMatch && count >= runLength_) return true;
  }
  return false;
}

// The shifts need fewer than 64 steps, which holds because Refresh takes larger boards whole.
bool SwapSearch::HoldsRunAlong(uint64_t rows, uint64_t columns) const {
  for (int32_t y = 0; y < height_; ++y) {
    if (((rows >> y) & 1) && RunInLine(Framed(0, y), 1, width_)) return true;
  }
  for (int32_t x = 0; x < width_; ++x) {
    if (((columns >> x) & 1) && RunInLine(Framed(x, 0), stride_, height_)) return true;
  }
  return false;
}

bool SwapSearch::HoldsRun() const {
  // A run the board already holds, anywhere: then runs after an exchange need not go through the
  // exchanged cells.
  for (int32_t y = 0; y < height_; ++y) {
    if (RunInLine(Framed(0, y), 1, width_)) return true;
  }
  for (int32_t x = 0; x < width_; ++x) {
    if (RunInLine(Framed(x, 0), stride_, height_)) return true;
  }
  return false;
}

// Serves pairs that are not neighbours, after StandsAt has written both new matches into the
// slots.
bool SwapSearch::RunFrom(int32_t at) const {
  const Slot* s = slots_;
  const int32_t color = s[at].match;
  // This also keeps the walks inside the array: the border holds kNoMatch, so it stops a walk only
  // for a real colour.
  if (color == kNoMatch) return false;
  const int32_t n = runLength_;
  int32_t row = 1;
  for (int32_t i = at - 1; row < n && s[i].match == color; --i) ++row;
  for (int32_t i = at + 1; row < n && s[i].match == color; ++i) ++row;
  if (row >= n) return true;
  int32_t column = 1;
  for (int32_t i = at - stride_; column < n && s[i].match == color; i -= stride_) ++column;
  for (int32_t i = at + stride_; column < n && s[i].match == color; i += stride_) ++column;
  return column >= n;
}

// It goes by the cell's colour even where the cell itself does not match, and the run found need
// not pass through the cell.
bool SwapSearch::RunInWindows(int32_t at) const {
  // The board's run test around one cell: a run of runLength_ of the cell's colour inside the
  // window of runLength_ cells to either side, along its row or its column.
  const int32_t n = runLength_;
  const int32_t x = at % stride_;
  // Takes off the border row that Framed adds: with stride 10, slot 33 is column 3, row 2.
  const int32_t y = at / stride_ - 1;
  const int32_t color = slots_[at].color;
  // A streak of n or more is returned as soon as it ends and a shorter one is dropped, so the
  // result is only good for comparing with n.
  auto walk = [&](int32_t from, int32_t to, int32_t base, int32_t step) {
    int32_t count = 0;
    for (int32_t i = from; i <= to; ++i) {
      if (slots_[base + i * step].match == color) {
        ++count;
      } else {
        if (count >= n) return count;
        count = 0;
      }
    }
    return count;
  };
  // With a run length of 3 on a board 9 wide, column 4 looks at columns 1 to 7.
  const int32_t row = walk(std::max(0, x - n), std::min(x + n, width_ - 1), Framed(0, y), 1);
  const int32_t column = walk(std::max(0, y - n), std::min(y + n, height_ - 1), Framed(x, 0), stride_);
  return row >= n || column >= n;
}

// Both indices must be cells of the board. Neighbours are recognised by framed index, because
// board indices also touch across row ends: at width 9, cells 8 and 9 are adjacent numbers but lie
// in slots 18 and 20.
bool SwapSearch::Stands(int32_t a, int32_t b) {
  const int32_t ax = a % width_, ay = a / width_, bx = b % width_, by = b / width_;
  const int32_t fa = Framed(ax, ay), fb = Framed(bx, by);
  const bool sameColumn = ax == bx, sameRow = ay == by;
  if (fb == fa - 1) return StandsAt<kLeft>(fa, fb, sameColumn, sameRow);
  if (fb == fa + 1) return StandsAt<kRight>(fa, fb, sameColumn, sameRow);
  if (fb == fa - stride_) return StandsAt<kUp>(fa, fb, sameColumn, sameRow);
  if (fb == fa + stride_) return StandsAt<kDown>(fa, fb, sameColumn, sameRow);
  // No side can be left out for a distant pair, so StandsAt writes the exchange into the slots and
  // tests from there.
  return StandsAt<-1>(fa, fb, sameColumn, sameRow);
}
