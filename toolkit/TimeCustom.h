#pragma once
// The local clock as tick counts (100 ns since 0001-01-01 00:00:00) and back.

#include <cstdint>

#include "engine/Clock.h"

namespace Quill {

class TimeCustom {
 public:
  // Ticks of the current local date and time (the replaceable engine clock).
  static int64_t NowTicks();
  // The date and time of a tick count; it carries no time zone.
  static engine::DateTime TicksToDateTime(int64_t ticks);
};

}  // namespace Quill
