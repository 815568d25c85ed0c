#pragma once
// A compact copy of what the swap rules read (per cell: colour, kind and the flags of swapping and
// matching), taken from the board in one pass, so that the move search can try every exchange in
// flat arrays without touching a scene object. It answers exactly as the board's own rules: the
// standing swaps in the board's order (column pairs from the top row, then row pairs), and the
// same run test through either cell of an exchanged pair.
//
// The copy is framed by a border of cells that match nothing, so a walk along a line stops at the
// edge without a bounds check. While the board holds no run already (the usual case at rest), any
// run after an exchange goes through one of the two exchanged cells; for neighbours, the
// partner's side of a cell holds the other colour after the exchange and the other three sides
// are untouched, so the run through each cell is its new colour's cells on those three sides,
// counted only as far as a run needs: a few reads per pair. With a run already on the board every
// exchange walks the board's windows instead.
//
// The board keeps the copy (BlockManager::keptSearch) and the search walks it in place. A cell
// that writes a field the rules read (Watched) hands the kept copy all of them, so the next search
// takes again only those cells, from that flat record rather than from the cells, and looks for a
// run the board holds only along their rows and columns while it held none before. After a write
// it cannot place (a cell not on the board yet, a copy, a cell gone) it reads every cell again.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

class Block;
class BlockManager;

class SwapSearch {
 private:
  struct Slot {
    int32_t match;  // the colour where the cell matches, kNoMatch elsewhere
    int32_t color;
    int32_t kind;
    uint8_t flags;
  };
  // The swap rules' share of the kinds 0 to 63, each worked out when first met: the kind's flags
  // (kUnknownKind before) and the kinds it always swaps with, a bit per kind.
  static constexpr uint16_t kUnknownKind = 0x100;
  struct KindRules {
    std::array<uint16_t, 64> flags;
    std::array<uint64_t, 64> partners;
    void Forget() { flags.fill(kUnknownKind); }
  };

 public:
  // What the swap rules read of one cell, as its fields were last written.
  struct CellFields {
    int32_t kind = -1;
    int32_t color = 0;
    bool present = false;  // false where the board has no cell
    bool waits = false;    // the content waits (neither swapping nor falling)
    bool releasing = false;
    bool swapAllowed = false;  // the place's own stop of swapping is off
    bool matchStopped = false;
    bool lock2 = false;
    bool lock2X = false;
  };

  // What a board keeps between searches: the framed copy as last taken, the fields of each cell
  // it was taken from (x + width * y), the rules of the kinds met, the count of unplaced changes
  // it was taken at, and the cells that wrote a field since (a bit per cell). A copied board
  // starts without one.
  class Kept {
   public:
    Kept() = default;
    Kept(const Kept&) {}
    Kept& operator=(const Kept&) {
      valid_ = false;
      return *this;
    }
    // The cell at column x, row y wrote a field the swap rules read; now holds all of them.
    void NoteChange(int32_t x, int32_t y, const CellFields& now);

   private:
    friend class SwapSearch;
    bool valid_ = false;
    bool inUse_ = false;  // a search walks the copy now
    bool hasRun_ = false;
    bool anyChanged_ = false;
    uint64_t changes_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t runLength_ = 0;
    std::vector<uint64_t> changed_;
    std::vector<Slot> slots_;
    std::vector<CellFields> fields_;
    KindRules kinds_;
  };

  // The fields of a cell the swap rules read.
  static CellFields FieldsOf(const Block& cell);

  // Searches the board's kept copy, taking again first the cells that changed since. A search
  // made while another walks the same board takes a copy of its own.
  explicit SwapSearch(const BlockManager& board);
  ~SwapSearch();
  SwapSearch(const SwapSearch&) = delete;
  SwapSearch& operator=(const SwapSearch&) = delete;

  // Whether swapping the contents at index a with those at index b (x + width * y) stands.
  bool Stands(int32_t a, int32_t b);
  // Calls found(a, b) for every standing pair in the board's order until it returns true; the
  // first cell of a pair is the lower or the right one. True when found stopped the walk.
  template <class F>
  bool ForEachStanding(F found);

  int32_t width() const { return width_; }

 private:
  enum Flag : uint8_t {
    kCanSwap = 1,         // the kind may be swapped and the place allows it
    kContentMatches = 2,  // the kind takes part in matching and the content waits, not releasing
    kPlaceStops = 4,      // the place refuses matching (a closed door)
    kLock2 = 8,           // the place's one-axis lock
    kLock2X = 16,         // the lock keeps the column
    kSwapSuccess = 32,    // the kind's swaps can stand
    kSwapAll = 64,        // the kind's swaps always stand
    kListed = 128,        // the kind names partners it always swaps with
  };
  // What a cell that matches nothing holds as its match.
  static constexpr int32_t kNoMatch = std::numeric_limits<int32_t>::min();
  enum Side : int32_t { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

  // Index in the framed copy of board cell (x, y).
  int32_t Framed(int32_t x, int32_t y) const { return x + stride_ * (y + 1); }
  static constexpr Slot kEmptySlot{kNoMatch, 0, -1, 0};
  // The flags of a kind (its share of a cell's flags).
  uint8_t KindFlags(int32_t kind);
  Slot SlotOf(const CellFields& cell);
  // Calls visit(x, y, cell) for each cell of the board (a cell may be null).
  template <class F>
  void ForEachCell(F visit) const;
  // Fills the copy (and fields, when given) from the board's cells and tells whether the board
  // holds a run.
  bool Take(CellFields* fields);
  // Takes again the cells that differ from the copy: those marked in changed (a bit per cell),
  // from fields as they wrote them, or (changed null) every cell of the board, noting its fields
  // in fields; tells whether the board holds a run (hadRun: whether it did).
  bool Refresh(bool hadRun, CellFields* fields, const std::vector<uint64_t>* changed);
  // Whether the exchange of a with b (on side partnerOfA of a; kLeft..kDown, or -1 when they are
  // not neighbours) stands.
  template <int32_t partnerOfA>
  bool StandsAt(int32_t a, int32_t b, bool sameColumn, bool sameRow);
  bool Listed(const Slot& a, const Slot& b);
  // Whether the board holds a run along a row marked in rows or a column marked in columns (bits
  // from the first), or anywhere.
  bool HoldsRunAlong(uint64_t rows, uint64_t columns) const;
  bool HoldsRun() const;
  // Whether the line of `length` cells from `first`, `step` apart, holds a run.
  bool RunInLine(int32_t first, int32_t step, int32_t length) const;
  // Cells of `color` in a line beside at on `side`, counted up to `most`.
  int32_t Beyond(int32_t at, Side side, int32_t color, int32_t most) const;
  // Whether at, given `color` by an exchange with its neighbour on side `partner`, is in a run.
  template <Side partner>
  bool RunsAfterExchange(int32_t at, int32_t color) const;
  bool RunFrom(int32_t at) const;
  bool RunInWindows(int32_t at) const;

  const BlockManager& board_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t runLength_ = 0;
  int32_t stride_ = 0;    // a row of cells and one border
  int32_t step_[4] = {};  // index steps to the four sides
  bool boardHasRun_ = false;
  Slot* slots_ = nullptr;
  KindRules* kinds_ = nullptr;
  Kept* walked_ = nullptr;  // the kept copy this search walks, when it walks one
  std::vector<Slot> own_;   // the copy of a search inside another's walk, and its kinds
  KindRules ownKinds_;
};

inline void SwapSearch::Kept::NoteChange(int32_t x, int32_t y, const CellFields& now) {
  if (!valid_) return;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    valid_ = false;
    return;
  }
  const int32_t at = x + width_ * y;
  fields_[static_cast<size_t>(at)] = now;
  changed_[static_cast<size_t>(at >> 6)] |= uint64_t{1} << (at & 63);
  anyChanged_ = true;
}

inline int32_t SwapSearch::Beyond(int32_t at, Side side, int32_t color, int32_t most) const {
  const int32_t step = step_[side];
  int32_t count = 0;
  for (int32_t i = at + step; count < most && slots_[i].match == color; i += step) ++count;
  return count;
}

template <SwapSearch::Side partner>
bool SwapSearch::RunsAfterExchange(int32_t at, int32_t color) const {
  if (color == kNoMatch) return false;
  const int32_t need = runLength_ - 1;  // cells of the colour beside at
  int32_t row = partner == kLeft ? 0 : Beyond(at, kLeft, color, need);
  if (partner != kRight && row < need) row += Beyond(at, kRight, color, need - row);
  if (row >= need) return true;
  int32_t column = partner == kUp ? 0 : Beyond(at, kUp, color, need);
  if (partner != kDown && column < need) column += Beyond(at, kDown, color, need - column);
  return column >= need;
}

template <int32_t partnerOfA>
bool SwapSearch::StandsAt(int32_t a, int32_t b, bool sameColumn, bool sameRow) {
  Slot& sa = slots_[a];
  Slot& sb = slots_[b];
  const uint8_t fa = sa.flags;
  const uint8_t fb = sb.flags;
  if (!(fa & fb & kCanSwap)) return false;
  auto lockAllows = [&](uint8_t f) { return !(f & kLock2) || ((f & kLock2X) ? sameColumn : sameRow); };
  if (((fa | fb) & kLock2) && (!lockAllows(fa) || !lockAllows(fb))) return false;
  const bool listed = ((fa | fb) & kListed) && Listed(sa, sb);
  if (!(fa & fb & kSwapSuccess)) return listed;
  if (listed || ((fa | fb) & kSwapAll)) return true;
  // Exchange the contents (colour and whether they match); each place keeps its own stop.
  const int32_t matchA = sa.match;
  const int32_t matchB = sb.match;
  const int32_t newA = (fb & kContentMatches) && !(fa & kPlaceStops) ? sb.color : kNoMatch;
  const int32_t newB = (fa & kContentMatches) && !(fb & kPlaceStops) ? sa.color : kNoMatch;
  if (boardHasRun_) {
    const int32_t colorA = sa.color;
    sa.match = newA;
    sb.match = newB;
    sa.color = sb.color;
    sb.color = colorA;
    const bool run = RunInWindows(a) || RunInWindows(b);
    sb.color = sa.color;
    sa.color = colorA;
    sa.match = matchA;
    sb.match = matchB;
    return run;
  }
  if (newA == matchA && newB == matchB) return false;  // an exchange that changes nothing makes no run
  if constexpr (partnerOfA >= 0) {
    constexpr Side sideA = static_cast<Side>(partnerOfA);
    constexpr Side sideB = static_cast<Side>(partnerOfA ^ 1);  // the opposite side
    return RunsAfterExchange<sideA>(a, newA) || RunsAfterExchange<sideB>(b, newB);
  } else {
    sa.match = newA;
    sb.match = newB;
    const bool run = RunFrom(a) || RunFrom(b);
    sa.match = matchA;
    sb.match = matchB;
    return run;
  }
}

template <class F>
bool SwapSearch::ForEachStanding(F found) {
  for (int32_t y = 0; y + 1 < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      const int32_t upper = x + width_ * y;
      const int32_t framed = Framed(x, y);
      if (StandsAt<kUp>(framed + stride_, framed, true, false) && found(upper + width_, upper)) return true;
    }
  }
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 1; x < width_; ++x) {
      const int32_t right = x + width_ * y;
      const int32_t framed = Framed(x, y);
      if (StandsAt<kLeft>(framed, framed - 1, false, true) && found(right, right - 1)) return true;
    }
  }
  return false;
}
