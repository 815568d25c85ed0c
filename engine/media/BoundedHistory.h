#pragma once
// What the media stand-ins record for tests is kept bounded: once a list reaches its limit the
// older half is dropped, so a game left running records in flat memory while a test still reads
// every recent request in order.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine::media {

template <class T>
void AppendBounded(std::vector<T>& list, T entry, std::size_t limit) {
  // The room for the whole limit is taken at the first entry, so recording never grows the list
  // again (the older half is dropped in place).
  if (list.capacity() < limit) list.reserve(limit);
  if (list.size() >= limit) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(limit / 2));
  list.push_back(std::move(entry));
}

}  // namespace engine::media
