/*
 * Asks the C library for heap use and the system for physical memory size.
 */
#include "toolkit/profiler/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

namespace toolkit::profiler {

uint64_t UsedHeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  // Large blocks that malloc maps separately are counted in hblkhd, not in uordblks, so both are
  // added.
  return static_cast<uint64_t>(info.uordblks) + static_cast<uint64_t>(info.hblkhd);
}

uint64_t SystemMemoryMB() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 on failure, which must not reach the unsigned product.
  if (pages <= 0 || pageSize <= 0) return 0;
  return (static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize)) >> 20;
}

}  // namespace toolkit::profiler
