#pragma once
// A cell field that the move search reads. It reads and writes like the plain value, and every
// write, copy or end of one counts a change in WatchedChanges::count, shared by all boards, so a
// board's kept copy of what the swap rules read knows when it must be taken again. Counting every
// write, also one that stores the same value, keeps the check a single comparison.

#include <cstdint>

struct WatchedChanges {
  static inline uint64_t count = 0;
};

template <class T>
class Watched {
 public:
  Watched() = default;
  explicit Watched(T value) : value_(value) { ++WatchedChanges::count; }
  Watched(const Watched& other) : value_(other.value_) { ++WatchedChanges::count; }
  ~Watched() { ++WatchedChanges::count; }
  Watched& operator=(T value) {
    value_ = value;
    ++WatchedChanges::count;
    return *this;
  }
  Watched& operator=(const Watched& other) { return *this = other.value_; }
  operator T() const { return value_; }  // NOLINT: reads like the plain value
  // static_cast to another type, as from the plain value.
  template <class U>
  explicit operator U() const {
    return static_cast<U>(value_);
  }

 private:
  T value_{};
};
