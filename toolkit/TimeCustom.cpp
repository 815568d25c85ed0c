/*
 * Reads the engine's local clock as ticks and wraps ticks as dates.
 */
#include "toolkit/TimeCustom.h"

namespace Quill {

int64_t TimeCustom::NowTicks() { return engine::Clocks::LocalNow().ticks; }

engine::DateTime TimeCustom::TicksToDateTime(int64_t ticks) { return engine::DateTime{ticks}; }

}  // namespace Quill
