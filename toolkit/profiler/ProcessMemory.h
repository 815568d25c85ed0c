#pragma once
// What the development overlay shows of memory: the heap this process uses and the machine's
// memory size.

#include <cstdint>

namespace toolkit::profiler {

// Bytes allocated from the heap now (0 where the allocator cannot tell).
uint64_t UsedHeapBytes();
// The machine's physical memory in MB (0 where the system cannot tell).
uint64_t SystemMemoryMB();

}  // namespace toolkit::profiler
