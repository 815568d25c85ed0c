#pragma once
// The heap allocations a benchmark program counts: it replaces the global operator new (include
// this header from one file of the program only). An allocation is counted while its thread has
// switched counting on (the local server's threads allocate for their own replies and stay
// uncounted); with recordSites set, the call stack of each counted allocation is kept in sites,
// and PrintSites() writes the most frequent ones to stderr (addresses to read with
// addr2line -f -C -e <program>).

#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <utility>
#include <vector>

// The counting operators pair malloc with free throughout; GCC 12 cannot see that across the
// inlined library code and reports a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace allocationcounter {

inline thread_local bool counting = false;
inline thread_local bool inHook = false;
inline std::atomic<long long> allocations{0};
inline bool recordSites = false;
inline constexpr int kDepth = 16;
struct Site {
  void* frames[kDepth];
  int depth;
};
inline std::vector<Site>* sites = nullptr;

inline void PrintSites() {
  if (sites == nullptr || sites->empty()) return;
  std::map<std::vector<void*>, int> counts;
  for (const Site& site : *sites) counts[std::vector<void*>(site.frames + 1, site.frames + site.depth)]++;
  std::vector<std::pair<int, std::vector<void*>>> ranked;
  for (auto& [stack, count] : counts) ranked.emplace_back(count, stack);
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < std::min<std::size_t>(ranked.size(), 64); ++i) {
    std::fprintf(stderr, "%d allocations at:\n", ranked[i].first);
    char** names = backtrace_symbols(ranked[i].second.data(), static_cast<int>(ranked[i].second.size()));
    for (std::size_t f = 0; f < ranked[i].second.size(); ++f) std::fprintf(stderr, "  %s\n", names[f]);
    std::free(names);
  }
  sites->clear();
}

}  // namespace allocationcounter

void* operator new(std::size_t size) {
  namespace ac = allocationcounter;
  if (ac::counting && !ac::inHook) {
    ac::allocations.fetch_add(1, std::memory_order_relaxed);
    if (ac::recordSites && ac::sites != nullptr) {
      ac::inHook = true;
      ac::Site site{};
      site.depth = backtrace(site.frames, ac::kDepth);
      ac::sites->push_back(site);
      ac::inHook = false;
    }
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
