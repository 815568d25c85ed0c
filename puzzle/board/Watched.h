#pragma once
// A cell field that the move search reads. It reads and writes like the plain value; every write
// is told, so a board's kept copy of what the swap rules read knows what to take again:
// - a field bound to its cell (Bind, when the board places the cell) tells the cell
//   (Owner::NoteWatchedChange), and the board takes that one cell again;
// - any other field (a copy, a cell not placed on a board yet) counts its write in
//   WatchedChanges::count, shared by all boards, and then every kept copy checks all its cells;
//   so does the end of a bound field, as its cell leaves the board.
// A copy starts unbound: a field copied out of its cell (the temporary of a std::swap) never
// reaches back into that cell. Writes are told also when they store the same value.

#include <cstdint>

struct WatchedChanges {
  static inline uint64_t count = 0;
};

template <class T, class Owner>
class Watched {
 public:
  Watched() = default;
  explicit Watched(T value) : value_(value) {}
  Watched(const Watched& other) : value_(other.value_) {}
  ~Watched() {
    if (owner_ != nullptr) ++WatchedChanges::count;
  }
  Watched& operator=(T value) {
    value_ = value;
    if (owner_ != nullptr) {
      owner_->NoteWatchedChange();
    } else {
      ++WatchedChanges::count;
    }
    return *this;
  }
  Watched& operator=(const Watched& other) { return *this = other.value_; }
  operator T() const { return value_; }  // NOLINT: reads like the plain value
  // static_cast to another type, as from the plain value.
  template <class U>
  explicit operator U() const {
    return static_cast<U>(value_);
  }

  // Binds the field to the cell it is a member of.
  void Bind(Owner* owner) { owner_ = owner; }

 private:
  T value_{};
  Owner* owner_ = nullptr;
};
