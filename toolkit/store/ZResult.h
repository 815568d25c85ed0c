#pragma once
// The outcome of a store or cipher step that can fail: a failure carries the error text (never
// key material) and no value.

#include <string>

template <class T>
struct ZResult {
  bool ok = false;
  T value{};
  std::string error;
  explicit operator bool() const { return ok; }

  static ZResult Success(T value) { return {true, std::move(value), {}}; }
  static ZResult Failure(std::string error) { return {false, T{}, std::move(error)}; }
  template <class U>
  static ZResult FailureOf(const ZResult<U>& other) {
    return Failure(other.error);
  }
};

struct ZDone {};
using ZStatus = ZResult<ZDone>;
inline ZStatus ZSuccess() { return ZStatus::Success({}); }
