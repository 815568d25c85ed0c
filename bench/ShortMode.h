#pragma once
// The short mode of the benchmark programs (HAMSTER_BENCH_SHORT set, as scripts/bench --short
// does for CI): every benchmark runs once briefly, so none can rot, and none measures anything
// worth reading. Counts fixed in a program (iterations, frames) take their short value there.

#include <cstdint>
#include <cstdlib>

namespace benchshort {

inline bool On() {
  static const bool on = std::getenv("HAMSTER_BENCH_SHORT") != nullptr;
  return on;
}

// `full` normally, `brief` in the short mode.
inline int64_t Count(int64_t full, int64_t brief) { return On() ? brief : full; }

}  // namespace benchshort
