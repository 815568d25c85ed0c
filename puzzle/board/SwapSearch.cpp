#include "puzzle/board/SwapSearch.h"

#include "puzzle/board/Block.h"
#include "puzzle/board/BlockManager.h"

namespace {

bool ListHolds(const std::vector<int32_t>& list, int32_t kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

// A mark for a kind's flags not worked out yet.
constexpr uint16_t kUnknownKind = 0x100;

}  // namespace

SwapSearch::SwapSearch(const BlockManager& board)
    : board_(board),
      width_(std::max(0, board.blockTotalX)),
      height_(std::max(0, board.blockTotalY)),
      runLength_(board.blockReleaseCount) {
  stride_ = width_ + 1;
  step_[kLeft] = -1;
  step_[kRight] = 1;
  step_[kUp] = -stride_;
  step_[kDown] = stride_;
  const size_t count = static_cast<size_t>(stride_) * static_cast<size_t>(height_ + 2);
  if (count <= inline_.size()) {
    slots_ = inline_.data();
  } else {
    heap_.resize(count);
    slots_ = heap_.data();
  }
  Kept& kept = board.keptSearch;
  if (!kept.valid_ || kept.width_ != width_ || kept.height_ != height_ || kept.runLength_ != runLength_) {
    kept.slots_.resize(count);
    kept.hasRun_ = Take(kept.slots_.data(), count);
    kept.changes_ = WatchedChanges::count;
    kept.width_ = width_;
    kept.height_ = height_;
    kept.runLength_ = runLength_;
    kept.valid_ = true;
  } else if (kept.changes_ != WatchedChanges::count) {
    kept.hasRun_ = Refresh(kept.slots_.data(), kept.hasRun_);
    kept.changes_ = WatchedChanges::count;
  }
  std::copy(kept.slots_.begin(), kept.slots_.end(), slots_);
  boardHasRun_ = kept.hasRun_;
}

// A kind's share of a cell's flags, worked out once per kind met.
class SwapSearch::KindFlags {
 public:
  explicit KindFlags(const BlockManager& board) : board_(board) { flags_.fill(kUnknownKind); }
  uint8_t Of(int32_t kind) {
    const bool cached = kind >= 0 && static_cast<size_t>(kind) < flags_.size();
    if (cached && flags_[static_cast<size_t>(kind)] != kUnknownKind) return static_cast<uint8_t>(flags_[static_cast<size_t>(kind)]);
    const BlockAttribute& a = board_.Attribute(kind);
    uint8_t f = 0;
    if (a.swapPossible) f |= kCanSwap;
    if (a.sameCheckFlag) f |= kContentMatches;
    if (a.swapSuccess) f |= kSwapSuccess;
    if (a.swapPossibleAllFlag) f |= kSwapAll;
    if (!a.swapPossibleTypeList.empty()) f |= kListed;
    if (cached) flags_[static_cast<size_t>(kind)] = f;
    return f;
  }

 private:
  const BlockManager& board_;
  std::array<uint16_t, 64> flags_;
};

SwapSearch::Slot SwapSearch::SlotOf(const Block* cell, KindFlags& kinds) {
  if (cell == nullptr) return kEmptySlot;
  const int32_t kind = cell->type;
  const int32_t color = cell->blockColor;
  uint8_t f = kinds.Of(kind);
  if (!cell->swapPossibleCustom) f &= static_cast<uint8_t>(~kCanSwap);
  if (cell->status() != Block::Status::Wait || cell->releaseFlag) f &= static_cast<uint8_t>(~kContentMatches);
  if (cell->sameCheckFlagStop) f |= kPlaceStops;
  if (cell->lock2Flag()) f |= kLock2;
  if (cell->lock2IsXFlag()) f |= kLock2X;
  return Slot{(f & kContentMatches) && !(f & kPlaceStops) ? color : kNoMatch, color, kind, f, {0, 0, 0, 0}};
}

template <class F>
void SwapSearch::ForEachCell(F visit) const {
  const size_t rows = std::min(board_.blocks.size(), static_cast<size_t>(height_));
  for (size_t y = 0; y < rows; ++y) {
    const auto& row = board_.blocks[y];
    const size_t columns = std::min(row.size(), static_cast<size_t>(width_));
    for (size_t x = 0; x < columns; ++x) visit(static_cast<int32_t>(x), static_cast<int32_t>(y), row[x].get());
  }
}

bool SwapSearch::Take(Slot* slots, size_t count) const {
  std::fill(slots, slots + count, kEmptySlot);
  KindFlags kinds(board_);
  ForEachCell([&](int32_t x, int32_t y, const Block* cell) { slots[Framed(x, y)] = SlotOf(cell, kinds); });
  for (int32_t y = 0; y < height_; ++y) CountStreaksAlong(slots, Framed(0, y), 1, width_, kLeft, kRight);
  for (int32_t x = 0; x < width_; ++x) CountStreaksAlong(slots, Framed(x, 0), stride_, height_, kUp, kDown);
  return runLength_ < 2 || HoldsRun(slots);
}

bool SwapSearch::Refresh(Slot* slots, bool hadRun) const {
  // Rows and columns are marked in 64-bit masks; a larger board is taken whole.
  if (width_ > 64 || height_ > 64) return Take(slots, static_cast<size_t>(stride_) * static_cast<size_t>(height_ + 2));
  KindFlags kinds(board_);
  uint64_t rows = 0, columns = 0;
  ForEachCell([&](int32_t x, int32_t y, const Block* cell) {
    Slot& kept = slots[Framed(x, y)];
    const Slot now = SlotOf(cell, kinds);
    if (now.match == kept.match && now.color == kept.color && now.kind == kept.kind && now.flags == kept.flags) return;
    kept = now;
    rows |= uint64_t{1} << y;
    columns |= uint64_t{1} << x;
  });
  if (rows == 0) return hadRun;
  // A streak runs along its row or column, so only the lines through a changed cell count again.
  for (int32_t y = 0; y < height_; ++y) {
    if ((rows >> y) & 1) CountStreaksAlong(slots, Framed(0, y), 1, width_, kLeft, kRight);
  }
  for (int32_t x = 0; x < width_; ++x) {
    if ((columns >> x) & 1) CountStreaksAlong(slots, Framed(x, 0), stride_, height_, kUp, kDown);
  }
  return runLength_ < 2 || HoldsRun(slots);
}

void SwapSearch::CountStreaksAlong(Slot* s, int32_t first, int32_t step, int32_t length, Side back, Side ahead) {
  for (int32_t i = 0, at = first; i < length; ++i, at += step) {
    const Slot& previous = s[at - step];
    s[at].streak[back] = s[at].match != kNoMatch && previous.match == s[at].match ? static_cast<int16_t>(previous.streak[back] + 1) : 0;
  }
  for (int32_t i = length - 1, at = first + step * (length - 1); i >= 0; --i, at -= step) {
    const Slot& next = s[at + step];
    s[at].streak[ahead] = s[at].match != kNoMatch && next.match == s[at].match ? static_cast<int16_t>(next.streak[ahead] + 1) : 0;
  }
}

bool SwapSearch::Listed(const Slot& a, const Slot& b) const {
  return ListHolds(board_.Attribute(a.kind).swapPossibleTypeList, b.kind) ||
         ListHolds(board_.Attribute(b.kind).swapPossibleTypeList, a.kind);
}

bool SwapSearch::HoldsRun(const Slot* s) const {
  // A run the board already holds, anywhere: then runs after an exchange need not go through the
  // exchanged cells.
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      const Slot& cell = s[Framed(x, y)];
      if (cell.match != kNoMatch && (1 + cell.streak[kRight] >= runLength_ || 1 + cell.streak[kDown] >= runLength_)) return true;
    }
  }
  return false;
}

bool SwapSearch::RunFrom(int32_t at) const {
  const Slot* s = slots_;
  const int32_t color = s[at].match;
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

bool SwapSearch::RunInWindows(int32_t at) const {
  // The board's run test around one cell: a run of runLength_ of the cell's colour inside the
  // window of runLength_ cells to either side, along its row or its column.
  const int32_t n = runLength_;
  const int32_t x = at % stride_;
  const int32_t y = at / stride_ - 1;
  const int32_t color = slots_[at].color;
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
  const int32_t row = walk(std::max(0, x - n), std::min(x + n, width_ - 1), Framed(0, y), 1);
  const int32_t column = walk(std::max(0, y - n), std::min(y + n, height_ - 1), Framed(x, 0), stride_);
  return row >= n || column >= n;
}

bool SwapSearch::Stands(int32_t a, int32_t b) {
  const int32_t ax = a % width_, ay = a / width_, bx = b % width_, by = b / width_;
  const int32_t fa = Framed(ax, ay), fb = Framed(bx, by);
  const bool sameColumn = ax == bx, sameRow = ay == by;
  if (fb == fa - 1) return StandsAt<kLeft>(fa, fb, sameColumn, sameRow);
  if (fb == fa + 1) return StandsAt<kRight>(fa, fb, sameColumn, sameRow);
  if (fb == fa - stride_) return StandsAt<kUp>(fa, fb, sameColumn, sameRow);
  if (fb == fa + stride_) return StandsAt<kDown>(fa, fb, sameColumn, sameRow);
  return StandsAt<-1>(fa, fb, sameColumn, sameRow);
}
